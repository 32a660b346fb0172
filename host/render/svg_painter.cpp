/*
 * Paints a narrow range of SVG straight onto a cairo context, and throws UnreadableSvg on meeting
 * anything else, upon which RasterCache::paintStrip() starts afresh with SvgDocument. paintSvg()
 * first parses the whole text into a Document, a flat tree of views into that text. A Painter then
 * walks down the tree, derives each element's Style from its parent's, sets transform and clip,
 * and turns shapes into cairo paths. Values stay text until they are needed: an unknown attribute
 * is refused before anything is painted, but a bad value may turn up when part of the picture is
 * done.
 */
#include "host/render/svg_painter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvane {
namespace {

using namespace std::literals;

// Gives up on the whole document; nothing below catches it. Being noreturn, it may stand where a
// value would otherwise have to be returned, as at the end of keyword().
[[noreturn]] void unreadable(std::string_view what) {
  throw UnreadableSvg(std::string(what));
}

bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// ---- The document ----

struct Attribute {
  // Both are views into the text given to paintSvg(), which has to outlive the Document.
  std::string_view name;
  std::string_view value;
};

// Links are indices into the Document's elements_, as pointers would break whenever that vector
// grows; -1 ends a chain. An element's attributes lie side by side in attributes_, since a tag is
// read to its end before any child begins.
struct Element {
  std::string_view name;
  int firstAttribute = 0;
  int attributeCount = 0;
  int firstChild = -1;
  int nextSibling = -1;
};

/// The attributes that the artwork compiler writes; any other might change what is painted.
// clang-format off
constexpr std::string_view known[] = {
    "id", "transform", "fill", "stroke", "stroke-width", "fill-opacity", "stroke-opacity",
    "stroke-linejoin", "stroke-linecap", "stroke-miterlimit", "stroke-dasharray",
    "stroke-dashoffset", "fill-rule", "clip-rule", "clip-path", "color", "opacity", "d", "x", "y",
    "width", "height", "rx", "ry", "cx", "cy", "r", "fx", "fy", "x1", "y1", "x2", "y2", "href",
    "xlink:href", "gradientUnits", "offset", "stop-color", "stop-opacity", "xmlns", "xmlns:xlink"};
// clang-format on

/// A flat tree of elements, which point into the text.
class Document {
 public:
  // Reads the text in one pass with two stacks in step: open holds the elements not yet closed,
  // lastChild the latest child of each, or -1. XML declarations, comments, text between tags and
  // single-quoted values are refused, not skipped. Element names are checked only when they are
  // painted.
  explicit Document(std::string_view text) {
    std::vector<int> open;
    std::vector<int> lastChild;
    std::size_t at = 0;
    const auto skipSpace = [&] {
      while (at < text.size() && isSpace(text[at])) ++at;
    };
    const auto name = [&] {
      const std::size_t start = at;
      while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) ||
                                  text[at] == ':' || text[at] == '-' || text[at] == '_'))
        ++at;
      if (at == start) unreadable("a name was expected at " + std::to_string(start));
      return text.substr(start, at - start);
    };
    skipSpace();
    while (at < text.size()) {
      if (text[at] != '<') unreadable("text outside the tags");
      ++at;
      if (at < text.size() && text[at] == '/') {
        ++at;
        const std::string_view closing = name();
        skipSpace();
        if (open.empty() || elements_[open.back()].name != closing || at >= text.size() ||
            text[at] != '>')
          unreadable("</" + std::string(closing) + "> closes nothing");
        ++at;
        open.pop_back();
        lastChild.pop_back();
        skipSpace();
        continue;
      }
      Element element{name(), static_cast<int>(attributes_.size())};
      for (;;) {
        skipSpace();
        if (at >= text.size()) unreadable("a tag is never closed");
        if (text[at] == '>' || text[at] == '/') break;
        const std::string_view key = name();
        // Refused here even on an element that is never painted. That way gradientTransform,
        // clipPathUnits or style, which the Painter has no code for, can't be passed over in
        // silence.
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
          unreadable("attribute " + std::string(key));
        if (text.substr(at, 2) != "=\"") unreadable("attribute without a quoted value");
        at += 2;
        const std::size_t end = text.find('"', at);
        if (end == std::string_view::npos) unreadable("a value is never closed");
        const std::string_view value = text.substr(at, end - at);
        // Values are used just as they stand in the text, so one that would need decoding can't be
        // taken.
        if (value.find_first_of("&<") != std::string_view::npos) unreadable("an entity");
        attributes_.push_back({key, value});
        // This is the index the element is about to get, as it is pushed only after its
        // attributes. Of two elements with the same id, emplace() keeps the first.
        if (key == "id") ids_.emplace(value, static_cast<int>(elements_.size()));
        at = end + 1;
      }
      element.attributeCount = static_cast<int>(attributes_.size()) - element.firstAttribute;
      const bool empty = text[at] == '/';
      if (empty && text.substr(at, 2) != "/>") unreadable("a stray /");
      at += empty ? 2 : 1;
      const int index = static_cast<int>(elements_.size());
      elements_.push_back(element);
      if (!open.empty()) {
        // Hooks the element to its parent if it is the first child, or else to the sibling before
        // it. For an svg (0) that holds a g (1) and a path (2), elements_[0].firstChild becomes 1,
        // and then elements_[1].nextSibling becomes 2. The reference must not be used once
        // lastChild has grown below.
        int& last = lastChild.back();
        (last < 0 ? elements_[open.back()].firstChild : elements_[last].nextSibling) = index;
        last = index;
      } else if (index != 0) {
        unreadable("more than one root");
      }
      if (!empty) {
        open.push_back(index);
        lastChild.push_back(-1);
      }
      skipSpace();
    }
    // An empty text fails here too, so that root() has an element to return.
    if (!open.empty() || elements_.empty()) unreadable("an element is never closed");
  }

  const Element& root() const { return elements_.front(); }

  // Goes in document order, which is also the painting order: later children cover earlier ones.
  template <typename Action>
  void forEachChild(const Element& element, const Action& action) const {
    for (int child = element.firstChild; child >= 0; child = elements_[child].nextSibling)
      action(elements_[child]);
  }

  std::span<const Attribute> attributes(const Element& element) const {
    return std::span(attributes_).subspan(element.firstAttribute, element.attributeCount);
  }
  std::optional<std::string_view> get(const Element& element, std::string_view key) const {
    for (const Attribute& attribute : attributes(element)) {
      if (attribute.name == key) return attribute.value;
    }
    return std::nullopt;
  }

  /// The element of a reference such as "#id" or "url(#id)".
  const Element* referredTo(std::string_view reference) const {
    // Of "url(#a)", 7 characters long, substr(4, 2) leaves "#a". A malformed reference throws,
    // while an unknown id gives null and leaves the decision to the caller: a use then shows
    // nothing, but a clip path or a paint throws.
    if (reference.starts_with("url(")) {
      if (!reference.ends_with(')')) unreadable("reference " + std::string(reference));
      reference = reference.substr(4, reference.size() - 5);
    }
    if (!reference.starts_with('#')) unreadable("reference " + std::string(reference));
    const auto found = ids_.find(reference.substr(1));
    return found == ids_.end() ? nullptr : &elements_[found->second];
  }

 private:
  std::vector<Element> elements_;
  std::vector<Attribute> attributes_;
  std::unordered_map<std::string_view, int> ids_;
};

// ---- Values ----

/// Reads numbers one after another, as they stand in a path or a list, where "1.5.5-2" is three.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipSeparators();
    return at_ >= text_.size();
  }
  /// Whether a number comes next, rather than a letter or the end.
  bool atNumber() {
    skipSeparators();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }
  char letter() {
    skipSeparators();
    if (at_ >= text_.size() || !std::isalpha(static_cast<unsigned char>(text_[at_])))
      unreadable("a command was expected in " + std::string(text_));
    return text_[at_++];
  }
  // Finds out where the number ends, then has from_chars() convert just that stretch. In "1.5.5-2"
  // the second point ends the 1.5 and the minus ends the .5. A lone sign or point throws, and so
  // does a value too large for a double.
  double number() {
    skipSeparators();
    std::size_t end = at_;
    if (end < text_.size() && (text_[end] == '-' || text_[end] == '+')) ++end;
    const auto digits = [&] {
      while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
    };
    digits();
    if (end < text_.size() && text_[end] == '.') {
      ++end;
      digits();
    }
    // The e belongs to the number only if digits follow, with or without a sign: 2e3 is read
    // whole, but of 2em only the 2, which leaves the letters for the caller to judge.
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
      std::size_t exponent = end + 1;
      if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) ++exponent;
      if (exponent < text_.size() && std::isdigit(static_cast<unsigned char>(text_[exponent]))) {
        end = exponent;
        digits();
      }
    }
    // from_chars() takes a leading minus but no plus.
    std::size_t start = at_;
    if (start < end && text_[start] == '+') ++start;
    double value = 0;
    const auto [stop, error] = std::from_chars(text_.data() + start, text_.data() + end, value);
    if (error != std::errc() || stop != text_.data() + end || start == end)
      unreadable("a number was expected in " + std::string(text_));
    at_ = end;
    return value;
  }
  /// An arc's flag, which may run into the next number, as in "a5 5 0 015 5".
  bool flag() {
    skipSeparators();
    if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1'))
      unreadable("a flag was expected in " + std::string(text_));
    return text_[at_++] == '1';
  }

 private:
  void skipSeparators() {
    while (at_ < text_.size() && (isSpace(text_[at_]) || text_[at_] == ',')) ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// For attributes that hold a single number. A unit or a percent sign behind it, as in 5px or 50%,
// is refused.
double number(std::string_view text) {
  Numbers numbers(text);
  const double value = numbers.number();
  if (!numbers.atEnd()) unreadable("one number was expected: " + std::string(text));
  return value;
}

/// A number, or a percentage as a fraction.
double fraction(std::string_view text) {
  if (text.ends_with('%')) return number(text.substr(0, text.size() - 1)) / 100;
  return number(text);
}

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

// Takes #rgb and #rrggbb, but no names and no rgb(). A short digit stands for itself twice: the 8
// in #f80 becomes 8 * 17 = 136, which is 88 in hexadecimal. Comparing where the conversion stopped
// with the end of the text catches characters that aren't hexadecimal digits.
Rgb colour(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
    unreadable("colour " + std::string(text));
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size())
    unreadable("colour " + std::string(text));
  if (text.size() == 4) {
    const auto digit = [&](int shift) { return (value >> shift & 0xf) * 17 / 255.0; };
    return {digit(8), digit(4), digit(0)};
  }
  const auto byte = [&](int shift) { return (value >> shift & 0xff) / 255.0; };
  return {byte(16), byte(8), byte(0)};
}

// For a Server, the whole "url(#id)" is kept and looked up by setSource() when something is
// painted with it. CurrentColour stays unresolved as well, so that it follows the color in force
// at the painted shape, not at the element that asked for it.
struct Paint {
  enum class Kind { None, Colour, CurrentColour, Server };
  Kind kind = Kind::None;
  Rgb rgb;
  std::string_view server;
};

Paint paint(std::string_view text) {
  if (text == "none") return {};
  if (text == "currentColor") return {Paint::Kind::CurrentColour};
  // A fallback behind the reference, as in "url(#a) #fff", makes referredTo() throw later on.
  if (text.starts_with("url(")) return {Paint::Kind::Server, {}, text};
  return {Paint::Kind::Colour, colour(text)};
}

/// What an element passes on to its children.
struct Style {
  // These are SVG's initial values: a black fill, as rgb starts at zero, and no stroke. Opacity,
  // transform and clip path aren't kept here because they act once, on an element with all that it
  // holds; passed on, they would be applied again to each child.
  Paint fill{Paint::Kind::Colour};
  Paint stroke;
  double strokeWidth = 1;
  double fillOpacity = 1;
  double strokeOpacity = 1;
  cairo_line_join_t lineJoin = CAIRO_LINE_JOIN_MITER;
  cairo_line_cap_t lineCap = CAIRO_LINE_CAP_BUTT;
  double miterLimit = 4;
  // Kept as text, which setDashes() reads for each stroke.
  std::string_view dashes = "none";
  double dashOffset = 0;
  cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
  cairo_fill_rule_t clipRule = CAIRO_FILL_RULE_WINDING;
  Rgb colour;
};

/// The value of one of a few keywords.
template <typename Value, std::size_t count>
Value keyword(std::string_view text, const std::pair<std::string_view, Value> (&choices)[count]) {
  for (const auto& [word, value] : choices) {
    if (word == text) return value;
  }
  unreadable("keyword " + std::string(text));
}

constexpr std::pair<std::string_view, cairo_fill_rule_t> fillRules[] = {
    {"nonzero", CAIRO_FILL_RULE_WINDING}, {"evenodd", CAIRO_FILL_RULE_EVEN_ODD}};
constexpr std::pair<std::string_view, cairo_line_join_t> lineJoins[] = {
    {"miter", CAIRO_LINE_JOIN_MITER},
    {"round", CAIRO_LINE_JOIN_ROUND},
    {"bevel", CAIRO_LINE_JOIN_BEVEL}};
constexpr std::pair<std::string_view, cairo_line_cap_t> lineCaps[] = {
    {"butt", CAIRO_LINE_CAP_BUTT},
    {"round", CAIRO_LINE_CAP_ROUND},
    {"square", CAIRO_LINE_CAP_SQUARE}};

// Starts from a copy of the parent's style and overwrites what the element sets itself, so
// "inherit" needs no more than being skipped. Attributes that aren't style, such as d or x, fall
// through and are read by the code that paints the element.
Style styleOf(const Document& document, const Element& element, const Style& parent) {
  Style style = parent;
  for (const auto& [key, value] : document.attributes(element)) {
    if (value == "inherit") continue;
    if (key == "fill")
      style.fill = paint(value);
    else if (key == "stroke")
      style.stroke = paint(value);
    else if (key == "stroke-width")
      style.strokeWidth = number(value);
    else if (key == "fill-opacity")
      style.fillOpacity = std::clamp(fraction(value), 0.0, 1.0);
    else if (key == "stroke-opacity")
      style.strokeOpacity = std::clamp(fraction(value), 0.0, 1.0);
    else if (key == "stroke-miterlimit")
      style.miterLimit = number(value);
    else if (key == "stroke-dasharray")
      style.dashes = value;
    else if (key == "stroke-dashoffset")
      style.dashOffset = number(value);
    else if (key == "fill-rule")
      style.fillRule = keyword(value, fillRules);
    else if (key == "clip-rule")
      style.clipRule = keyword(value, fillRules);
    else if (key == "color")
      style.colour = colour(value);
    else if (key == "stroke-linejoin")
      style.lineJoin = keyword(value, lineJoins);
    else if (key == "stroke-linecap")
      style.lineCap = keyword(value, lineCaps);
  }
  return style;
}

/// Applies an SVG transform list to the context's matrix. False if it can't be inverted, when
/// nothing under it shows.
bool transform(cairo_t* cairo, std::string_view text) {
  // Each step goes onto the matrix in the order written, so that the last one acts on the points
  // first: under "translate(10) scale(2)" an x of 3 becomes 6 and then 16.
  while (true) {
    while (!text.empty() && (isSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
    if (text.empty()) return true;
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
      unreadable("transform " + std::string(text));
    std::string_view kind = text.substr(0, open);
    while (!kind.empty() && isSpace(kind.back())) kind.remove_suffix(1);
    Numbers list(text.substr(open + 1, close - open - 1));
    std::array<double, 6> v{};
    std::size_t count = 0;
    for (; !list.atEnd(); ++count) {
      if (count == v.size()) unreadable("transform " + std::string(kind));
      v[count] = list.number();
    }
    text.remove_prefix(close + 1);
    // Arguments that are left out get a default: translate(5) moves by (5, 0), and scale(2) is
    // scale(2, 2).
    const auto at = [&](std::size_t i, double otherwise) { return i < count ? v[i] : otherwise; };
    cairo_matrix_t m;
    if (kind == "matrix" && count == 6) {
      cairo_matrix_init(&m, v[0], v[1], v[2], v[3], v[4], v[5]);
    } else if (kind == "translate" && (count == 1 || count == 2)) {
      cairo_matrix_init_translate(&m, v[0], at(1, 0));
    } else if (kind == "scale" && (count == 1 || count == 2)) {
      cairo_matrix_init_scale(&m, v[0], at(1, v[0]));
    } else if (kind == "rotate" && (count == 1 || count == 3)) {
      const double angle = v[0] * std::numbers::pi / 180;
      // Turns round the given point, or round the origin if there is none: rotate(90 10 0) leaves
      // (10, 0) where it is.
      cairo_matrix_init_translate(&m, at(1, 0), at(2, 0));
      cairo_matrix_rotate(&m, angle);
      cairo_matrix_translate(&m, -at(1, 0), -at(2, 0));
    } else if (kind == "skewX" && count == 1) {
      // cairo_matrix_init() takes its values column by column, as SVG's matrix() does, so the
      // third is the share of y that is added to x.
      cairo_matrix_init(&m, 1, 0, std::tan(v[0] * std::numbers::pi / 180), 1, 0, 0);
    } else if (kind == "skewY" && count == 1) {
      cairo_matrix_init(&m, 1, std::tan(v[0] * std::numbers::pi / 180), 0, 1, 0, 0);
    } else {
      unreadable("transform " + std::string(kind));
    }
    // Given such a matrix, cairo_transform() would put the context into an error state that it
    // never leaves, and the rest of the picture would be lost. The steps before this one stay
    // applied until the caller restores the matrix.
    if (m.xx * m.yy - m.xy * m.yx == 0) return false;
    cairo_transform(cairo, &m);
  }
}

/// Adds an arc of the ellipse round (cx, cy), turned by `angle` radians, to the path.
void ellipticalArc(cairo_t* cairo, double cx, double cy, double rx, double ry, double angle,
                   double from, double to) {
  // Draws a piece of the unit circle under a matrix that stretches it. Points are transformed as
  // they are added, so the matrix can go back at once, and a later stroke keeps an even width.
  // Neither radius may be 0, which cairo_scale() would take as an error; the callers rule that
  // out. If the path has a current point, cairo joins it to the start of the arc with a line.
  cairo_matrix_t kept;
  cairo_get_matrix(cairo, &kept);
  cairo_translate(cairo, cx, cy);
  cairo_rotate(cairo, angle);
  cairo_scale(cairo, rx, ry);
  (to >= from ? cairo_arc : cairo_arc_negative)(cairo, 0, 0, 1, from, to);
  cairo_set_matrix(cairo, &kept);
}

/// An arc of path data, from the current point (x0, y0) to (x, y), turned into its centre and two
/// angles as the SVG implementation notes have it.
void pathArc(cairo_t* cairo, double x0, double y0, double rx, double ry, double degrees, bool large,
             bool sweep, double x, double y) {
  // SVG leaves out an arc that goes nowhere. It would also make den zero below.
  if (x0 == x && y0 == y) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0) {
    cairo_line_to(cairo, x, y);
    return;
  }
  const double phi = degrees * std::numbers::pi / 180;
  const double cos = std::cos(phi);
  const double sin = std::sin(phi);
  const double dx = (x0 - x) / 2;
  const double dy = (y0 - y) / 2;
  const double x1 = cos * dx + sin * dy;
  const double y1 = -sin * dx + cos * dy;
  // Radii too small to span the two points are enlarged until they just do. With radii of 3 and
  // points 10 apart on the x axis, x1 is -5, grow is 5/3 and the radii become 5.
  const double grow = std::sqrt(std::max(1.0, x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry)));
  rx *= grow;
  ry *= grow;
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Two ellipses fit the end points, and the flags choose between their centres. From (0, 0) to
  // (6, 0) with radii of 5, num is 400 and den 225, so k is 4/3 or -4/3: unequal flags put the
  // centre at (3, 4), equal ones at (3, -4). After radii have been enlarged, rounding can leave
  // num slightly below zero, hence the max().
  const double k = (large == sweep ? -1 : 1) * std::sqrt(std::max(0.0, num / den));
  const double cx1 = k * rx * y1 / ry;
  const double cy1 = -k * ry * x1 / rx;
  const double cx = cos * cx1 - sin * cy1 + (x0 + x) / 2;
  const double cy = sin * cx1 + cos * cy1 + (y0 + y) / 2;
  const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  double delta = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
  // A full turn is added or taken off so that the sign of delta agrees with the sweep flag, as
  // ellipticalArc() takes its direction from that sign.
  if (sweep && delta < 0) delta += 2 * std::numbers::pi;
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  ellipticalArc(cairo, cx, cy, rx, ry, phi, start, start + delta);
}

void addPathData(cairo_t* cairo, std::string_view d) {
  Numbers data(d);
  char command = 0;
  double x = 0, y = 0;            // the current point
  double startX = 0, startY = 0;  // of the subpath
  // The last curve's second control point, for S and T, which only follow curves of their kind.
  std::optional<std::array<double, 2>> cubicControl, quadraticControl;
  while (!data.atEnd()) {
    // A number where a command could stand repeats the command before it: "L 1 2 3 4" draws two
    // lines.
    if (!data.atNumber()) command = data.letter();
    if (!command) unreadable("path data starts with a number");
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    // x and y are only moved once all the points of a curve have been read, so that in a relative
    // one each pair counts from the same place.
    const auto point = [&] {
      const double px = data.number();
      const double py = data.number();
      return std::array{relative ? x + px : px, relative ? y + py : py};
    };
    // Mirrors the control point in the current point: with the pen at (10, 0), a control at (8, 3)
    // gives (12, -3). Without a curve of the same kind just before, it is the current point
    // itself.
    const auto reflected = [&](const std::optional<std::array<double, 2>>& control) {
      return control ? std::array{2 * x - (*control)[0], 2 * y - (*control)[1]} : std::array{x, y};
    };
    // They stay empty unless this command is a curve, so that any other command makes the loop
    // forget the old control points.
    std::optional<std::array<double, 2>> nextCubic, nextQuadratic;
    switch (upper) {
      case 'M': {
        const auto [px, py] = point();
        cairo_move_to(cairo, px, py);
        // A new subpath starts here, and Z returns to this point.
        x = startX = px;
        y = startY = py;
        // Further pairs are lines.
        command = relative ? 'l' : 'L';
        break;
      }
      case 'L': {
        const auto [px, py] = point();
        cairo_line_to(cairo, x = px, y = py);
        break;
      }
      case 'H':
        x = (relative ? x : 0) + data.number();
        cairo_line_to(cairo, x, y);
        break;
      case 'V':
        y = (relative ? y : 0) + data.number();
        cairo_line_to(cairo, x, y);
        break;
      case 'C':
      case 'S': {
        const auto c1 = upper == 'C' ? point() : reflected(cubicControl);
        const auto c2 = point();
        const auto end = point();
        cairo_curve_to(cairo, c1[0], c1[1], c2[0], c2[1], end[0], end[1]);
        nextCubic = c2;
        x = end[0];
        y = end[1];
        break;
      }
      case 'Q':
      case 'T': {
        const auto q = upper == 'Q' ? point() : reflected(quadraticControl);
        const auto end = point();
        // Cairo has only cubic curves. The same quadratic one has its controls two thirds of the
        // way from each end to q: from (0, 0) by way of (3, 3) to (6, 0), they are (2, 2) and (4,
        // 2). This needs x and y from before the curve.
        cairo_curve_to(cairo, x + 2.0 / 3 * (q[0] - x), y + 2.0 / 3 * (q[1] - y),
                       end[0] + 2.0 / 3 * (q[0] - end[0]), end[1] + 2.0 / 3 * (q[1] - end[1]),
                       end[0], end[1]);
        // Even a mirrored q is kept, so that a row of T commands goes on mirroring.
        nextQuadratic = q;
        x = end[0];
        y = end[1];
        break;
      }
      case 'A': {
        const double rx = data.number();
        const double ry = data.number();
        const double angle = data.number();
        const bool large = data.flag();
        const bool sweep = data.flag();
        const auto end = point();
        pathArc(cairo, x, y, rx, ry, angle, large, sweep, end[0], end[1]);
        x = end[0];
        y = end[1];
        break;
      }
      case 'Z':
        cairo_close_path(cairo);
        // The pen is back at the start of the subpath, and a relative command after Z counts from
        // there.
        x = startX;
        y = startY;
        // Only a command may follow.
        command = 0;
        break;
      default:
        unreadable("path command "s + command);
    }
    cubicControl = nextCubic;
    quadraticControl = nextQuadratic;
  }
}

/// How deep uses may nest, so that one that holds itself ends.
constexpr int deepest = 32;

// Walks the tree with the cairo context as its only changing state. paintElement() hands the
// context back with the matrix, clip and drawing settings it found, but not with the path, which
// cairo_save() doesn't cover; so what builds a path clears it first. A throw skips the restoring
// and leaves the context half painted. The document and the context are borrowed, and must outlive
// the Painter.
class Painter {
 public:
  Painter(const Document& document, cairo_t* cairo) : document_(document), cairo_(cairo) {}

  void paintChildren(const Element& element, const Style& style, int depth) {
    document_.forEachChild(element,
                           [&](const Element& child) { paintElement(child, style, depth); });
  }

 private:
  // A shape added here needs a branch in addOutline() too, which reads whatever is neither a path
  // nor a rect as a circle or an ellipse.
  static bool isShape(std::string_view name) {
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse";
  }

  std::string_view get(const Element& element, std::string_view key,
                       std::string_view otherwise = {}) const {
    return document_.get(element, key).value_or(otherwise);
  }
  double numberOrFraction(const Element& element, std::string_view key, double otherwise) const {
    const auto value = document_.get(element, key);
    return value ? fraction(*value) : otherwise;
  }
  double numberOf(const Element& element, std::string_view key, double otherwise = 0) const {
    const auto value = document_.get(element, key);
    return value ? number(*value) : otherwise;
  }

  /// What a use shows; null if it refers to nothing.
  const Element* targetOf(const Element& use) const {
    // If both are there, href wins over xlink:href.
    const auto href = document_.get(use, "href");
    return document_.referredTo(href ? *href : get(use, "xlink:href"));
  }

  void paintElement(const Element& element, const Style& parentStyle, int depth) {
    const std::string_view name = element.name;
    // None of these shows anything where it stands. They, or what they hold, are reached by id,
    // through targetOf(), clip() and setSource().
    if (name == "defs" || name == "linearGradient" || name == "radialGradient" ||
        name == "clipPath" || name == "stop")
      return;
    if (name != "g" && name != "use" && !isShape(name)) unreadable("element " + std::string(name));
    // Groups don't count, as the tree itself is finite; only a use can lead back to something that
    // holds it. Such a loop throws on reaching 33, and with that the whole document is refused.
    if (depth > deepest) unreadable("uses nest too deep");
    const Style style = styleOf(document_, element, parentStyle);
    const double opacity = std::clamp(numberOrFraction(element, "opacity", 1), 0.0, 1.0);
    if (opacity <= 0) return;

    cairo_save(cairo_);
    // The transform comes first, because the clip path is given in the element's own coordinates.
    // If the transform can't be inverted, the clip path isn't looked at.
    const bool visible = transform(cairo_, get(element, "transform")) && clip(element, style);
    if (name == "use") cairo_translate(cairo_, numberOf(element, "x"), numberOf(element, "y"));
    // A lone fill or stroke can take the opacity itself; anything more is painted apart first.
    const bool alone = isShape(name) && (style.fill.kind == Paint::Kind::None ||
                                         style.stroke.kind == Paint::Kind::None);
    // Half of a stroke's width lies over the fill. If both were painted at an opacity of 0.5, the
    // fill would show through there; painted apart at full strength and then laid down once, they
    // fade as one. The same goes for the overlapping children of a group.
    const bool layered = opacity < 1 && !alone;
    if (visible) {
      if (layered) cairo_push_group(cairo_);
      if (name == "g") {
        paintChildren(element, style, depth);
      } else if (name == "use") {
        if (const Element* target = targetOf(element)) paintElement(*target, style, depth + 1);
      } else {
        paintShape(element, style, layered ? 1 : opacity);
      }
      if (layered) {
        cairo_pop_group_to_source(cairo_);
        cairo_paint_with_alpha(cairo_, opacity);
      }
    }
    cairo_restore(cairo_);
  }

  /// Limits what follows to the element's clip path. False if nothing can show.
  bool clip(const Element& element, const Style& style) {
    const std::string_view reference = get(element, "clip-path", "none");
    if (reference == "none") return true;
    const Element* clipPath = document_.referredTo(reference);
    if (!clipPath || clipPath->name != "clipPath")
      unreadable("clip path " + std::string(reference));
    // The outlines of all the shapes are gathered in one path and clipped to in one go. Clipping
    // to each in turn would leave only what they have in common, since cairo's clips intersect.
    cairo_new_path(cairo_);
    cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING;
    // Takes itself as an argument, since a lambda can't call itself by name. It follows uses and
    // groups as paintElement() does, but adds outlines only.
    const auto collect = [&](const auto& self, const Element& part, const Style& partStyle,
                             int depth) -> void {
      if (depth > deepest) unreadable("uses nest too deep");
      const Style own = styleOf(document_, part, partStyle);
      cairo_matrix_t kept;
      cairo_get_matrix(cairo_, &kept);
      if (transform(cairo_, get(part, "transform"))) {
        if (part.name == "use") {
          cairo_translate(cairo_, numberOf(part, "x"), numberOf(part, "y"));
          if (const Element* target = targetOf(part)) self(self, *target, own, depth + 1);
        } else if (part.name == "g") {
          document_.forEachChild(part,
                                 [&](const Element& child) { self(self, child, own, depth); });
        } else if (isShape(part.name)) {
          addOutline(part);
          rule = own.clipRule;
        } else {
          unreadable("in a clip path, element " + std::string(part.name));
        }
      }
      // The outlines already added stay where they are, as their points were transformed on the
      // way in.
      cairo_set_matrix(cairo_, &kept);
    };
    document_.forEachChild(*clipPath,
                           [&](const Element& child) { collect(collect, child, style, 0); });
    cairo_set_fill_rule(cairo_, rule);
    cairo_clip(cairo_);
    // cairo_clip() narrows the clip already in force. The extents therefore come out empty for a
    // clip path without an outline and for one that lies outside its parents' clip, and the caller
    // can skip all that the element holds.
    double x1, y1, x2, y2;
    cairo_clip_extents(cairo_, &x1, &y1, &x2, &y2);
    return x2 > x1 && y2 > y1;
  }

  /// Adds a shape's outline to the path. False if it has none.
  bool addOutline(const Element& element) {
    const std::string_view name = element.name;
    if (name == "path") {
      addPathData(cairo_, get(element, "d"));
      return true;
    }
    if (name == "rect") {
      const double x = numberOf(element, "x");
      const double y = numberOf(element, "y");
      const double w = numberOf(element, "width");
      const double h = numberOf(element, "height");
      if (!(w > 0 && h > 0)) return false;
      const auto rxText = document_.get(element, "rx");
      const auto ryText = document_.get(element, "ry");
      // A radius that isn't given takes the other's value, and does so before the two are limited
      // to half the sides: in a rect 10 wide and 40 high, an rx of 8 alone gives an rx of 5 and an
      // ry of 8.
      double rx = rxText ? number(*rxText) : ryText ? number(*ryText) : 0;
      double ry = ryText ? number(*ryText) : rx;
      rx = std::clamp(rx, 0.0, w / 2);
      ry = std::clamp(ry, 0.0, h / 2);
      if (rx > 0 && ry > 0) {
        constexpr double quarter = std::numbers::pi / 2;
        // Goes clockwise from the left end of the top edge, as SVG prescribes, which decides where
        // dashes begin. With y pointing down, the angle -quarter is the top, so the first arc is
        // the top right corner. Each line ends where the next arc starts.
        cairo_move_to(cairo_, x + rx, y);
        cairo_line_to(cairo_, x + w - rx, y);
        ellipticalArc(cairo_, x + w - rx, y + ry, rx, ry, 0, -quarter, 0);
        cairo_line_to(cairo_, x + w, y + h - ry);
        ellipticalArc(cairo_, x + w - rx, y + h - ry, rx, ry, 0, 0, quarter);
        cairo_line_to(cairo_, x + rx, y + h);
        ellipticalArc(cairo_, x + rx, y + h - ry, rx, ry, 0, quarter, 2 * quarter);
        cairo_line_to(cairo_, x, y + ry);
        ellipticalArc(cairo_, x + rx, y + ry, rx, ry, 0, 2 * quarter, 3 * quarter);
        cairo_close_path(cairo_);
      } else {
        cairo_rectangle(cairo_, x, y, w, h);
      }
      return true;
    }
    const double cx = numberOf(element, "cx");
    const double cy = numberOf(element, "cy");
    const bool circle = name == "circle";
    const double rx = numberOf(element, circle ? "r" : "rx");
    const double ry = numberOf(element, circle ? "r" : "ry");
    if (!(rx > 0 && ry > 0)) return false;
    // In a clip path, other outlines may come before this one, and cairo would draw a line from
    // the last of them to the start of the arc.
    cairo_new_sub_path(cairo_);
    ellipticalArc(cairo_, cx, cy, rx, ry, 0, 0, 2 * std::numbers::pi);
    cairo_close_path(cairo_);
    return true;
  }

  void paintShape(const Element& element, const Style& style, double opacity) {
    cairo_new_path(cairo_);
    if (!addOutline(element)) return;
    // Worked out when a gradient first asks for it, and then shared by fill and stroke. It is the
    // box of the bare outline, without the stroke's width.
    std::optional<std::array<double, 4>> box;
    const auto boxOnce = [&] {
      if (!box) {
        box.emplace();
        cairo_path_extents(cairo_, &(*box)[0], &(*box)[1], &(*box)[2], &(*box)[3]);
      }
      return *box;
    };
    if (setSource(style.fill, style, opacity * style.fillOpacity, boxOnce)) {
      cairo_set_fill_rule(cairo_, style.fillRule);
      // The path has to outlive the fill, both for the stroke and for a box that only the stroke's
      // gradient asks for.
      cairo_fill_preserve(cairo_);
    }
    if (style.strokeWidth > 0 &&
        setSource(style.stroke, style, opacity * style.strokeOpacity, boxOnce)) {
      cairo_set_line_width(cairo_, style.strokeWidth);
      cairo_set_line_join(cairo_, style.lineJoin);
      cairo_set_line_cap(cairo_, style.lineCap);
      cairo_set_miter_limit(cairo_, style.miterLimit);
      setDashes(style);
      cairo_stroke_preserve(cairo_);
    }
    cairo_new_path(cairo_);
  }

  void setDashes(const Style& style) {
    std::vector<double> dashes;
    if (style.dashes != "none") {
      Numbers list(style.dashes);
      while (!list.atEnd()) dashes.push_back(list.number());
    }
    // Cairo takes a negative length, or nothing but zeros, as an error that would spoil the
    // context, so these give a solid line. An empty list counts as solid too, as all_of() is true
    // of it, and a count of 0 switches dashing off.
    const bool solid = std::any_of(dashes.begin(), dashes.end(), [](double d) { return d < 0; }) ||
                       std::all_of(dashes.begin(), dashes.end(), [](double d) { return d == 0; });
    if (solid) dashes.clear();
    cairo_set_dash(cairo_, dashes.data(), static_cast<int>(dashes.size()), style.dashOffset);
  }

  /// False if the paint shows nothing.
  template <typename Box>
  bool setSource(const Paint& paint, const Style& style, double alpha, const Box& box) {
    // Nothing is looked up for a paint that can't be seen, not even its gradient.
    if (alpha <= 0) return false;
    switch (paint.kind) {
      case Paint::Kind::None:
        return false;
      case Paint::Kind::Colour:
      case Paint::Kind::CurrentColour: {
        const Rgb rgb = paint.kind == Paint::Kind::Colour ? paint.rgb : style.colour;
        cairo_set_source_rgba(cairo_, rgb.r, rgb.g, rgb.b, alpha);
        return true;
      }
      case Paint::Kind::Server:
        break;
    }
    const Element* gradient = document_.referredTo(paint.server);
    if (!gradient || (gradient->name != "linearGradient" && gradient->name != "radialGradient"))
      unreadable("paint " + std::string(paint.server));
    const bool linear = gradient->name == "linearGradient";
    const auto value = [&](std::string_view key, double otherwise) {
      return numberOrFraction(*gradient, key, otherwise);
    };
    // Also the defaults of fx and fy, so that a gradient without a focal point of its own has it
    // in the centre.
    const double cx = value("cx", 0.5);
    const double cy = value("cy", 0.5);
    // Owned here, so that a stop that can't be read doesn't leave it behind.
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> pattern(
        linear ? cairo_pattern_create_linear(value("x1", 0), value("y1", 0), value("x2", 1),
                                             value("y2", 0))
               : cairo_pattern_create_radial(value("fx", cx), value("fy", cy), 0, cx, cy,
                                             value("r", 0.5)),
        cairo_pattern_destroy);
    const std::string_view units = get(*gradient, "gradientUnits", "objectBoundingBox");
    if (units == "objectBoundingBox") {
      const auto [x1, y1, x2, y2] = box();
      // A straight horizontal or vertical line has a box without height or width, which a gradient
      // can't be stretched over; SVG paints nothing then. The matrix below couldn't be inverted
      // either.
      if (!(x2 > x1 && y2 > y1)) return false;
      cairo_matrix_t toBox;
      // Stretches the unit square over the box: for one from (10, 20) to (30, 60), the gradient's
      // (0.5, 0.5) lands on (20, 40). It is inverted because cairo wants a pattern's matrix to
      // lead from the user's coordinates to the pattern's.
      cairo_matrix_init(&toBox, x2 - x1, 0, 0, y2 - y1, x1, y1);
      cairo_matrix_invert(&toBox);
      cairo_pattern_set_matrix(pattern.get(), &toBox);
    } else if (units != "userSpaceOnUse") {
      unreadable("gradient units " + std::string(units));
    }
    // The highest offset so far: stops at 0.6 and then 0.3 both end up at 0.6, which makes a hard
    // edge.
    double last = 0;
    int stops = 0;
    document_.forEachChild(*gradient, [&](const Element& stop) {
      if (stop.name != "stop") return;
      // Offsets only go forward.
      last = std::clamp(std::max(last, numberOrFraction(stop, "offset", 0)), 0.0, 1.0);
      const Rgb rgb = colour(get(stop, "stop-color", "#000"));
      const double stopAlpha = std::clamp(numberOrFraction(stop, "stop-opacity", 1), 0.0, 1.0);
      cairo_pattern_add_color_stop_rgba(pattern.get(), last, rgb.r, rgb.g, rgb.b,
                                        alpha * stopAlpha);
      ++stops;
    });
    if (stops == 0) return false;
    // The context takes a reference of its own, so the pattern lives on when the pointer above
    // lets go.
    cairo_set_source(cairo_, pattern.get());
    return true;
  }

  const Document& document_;
  cairo_t* cairo_;
};

}  // namespace

// Parses everything before it touches the context. If it throws after that, the context keeps what
// has been painted and saved so far, so a caller that wants to try another way needs a fresh
// image.
void paintSvg(std::string_view text, cairo_t* cairo) {
  const Document document(text);
  const Element& svg = document.root();
  if (svg.name != "svg") unreadable("not an SVG document");
  cairo_save(cairo);
  Painter(document, cairo).paintChildren(svg, Style{}, 0);
  cairo_restore(cairo);
  // Cairo's calls don't report errors one by one; the context keeps the first and ignores further
  // drawing. Asking once at the end is enough, and turns such a failure into the same exception as
  // unreadable text.
  if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS)
    unreadable(cairo_status_to_string(cairo_status(cairo)));
}

}  // namespace kelvane
