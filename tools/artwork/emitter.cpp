/*
 * Writes symbols out as C++ constants that point at one another. Going down from the symbols, each
 * thing first declares what it refers to and then itself, so a name stands in the text before it
 * is used. Equal constants are written once, whichever symbol they come from. The declarations
 * gather in `text_`, while the methods hand back names, addresses or braced values for the next
 * level up.
 */
#include "tools/artwork/emitter.h"

#include <map>

#include "tools/artwork/values.h"

namespace kelvane::artwork {
namespace {

// A raw string, so the quotes and line breaks of SVG need no escaping; the text must not hold the
// closing )~" itself. An empty text becomes {}, the default value.
std::string quoted(std::string_view text) {
  return text.empty() ? "{}" : "R\"~(" + std::string(text) + ")~\"sv";
}

std::string braced(std::initializer_list<std::string> members) {
  std::string text;
  for (const std::string& member : members) text += (text.empty() ? "{" : ",") + member;
  return text + '}';
}

std::string code(bool value) {
  return value ? "true" : "false";
}

std::string code(const Rect& r) {
  return "Rect" + braced({format(r.x), format(r.y), format(r.w), format(r.h)});
}

// Here {} stands for no rectangle, while a rectangle is written with its type, even if all its
// numbers are 0.
std::string code(const std::optional<Rect>& r) {
  return r ? code(*r) : "{}";
}

class Emitter {
 public:
  std::string book(std::string_view name, std::span<const art::Symbol* const> symbols) {
    // Has to come before the return: making the list is what fills `text_`.
    const std::string list =
        array("const Symbol*", symbols, [&](const art::Symbol* each) { return address(each); });
    // The constants sit in an unnamed namespace, so the k0 of one book doesn't clash with that of
    // another. The book needs `extern`, as a constexpr variable is otherwise private to its file.
    return "// Written by the artwork compiler.\n#include \"stage/artwork.h\"\n"
           "namespace kelvane::content {\nnamespace {\nusing namespace art;\n"
           "using namespace std::literals;\nusing Text = std::string_view;\n" +
           text_ + "}\nextern constexpr art::Book " + std::string(name) + "Book" +
           braced({quoted(name), list}) + ";\n}\n";
  }

 private:
  /// Declares a constant, unless an equal one stands already, and gives its name.
  std::string constant(const std::string& type, const std::string& value, const char* suffix = "") {
    // The number is the size of the map before the entry goes in, so names run k0, k1, k2. The
    // type is part of the key, so equal values of two types stay apart.
    const auto [entry, isNew] =
        names_.emplace(type + suffix + value, "k" + std::to_string(names_.size()));
    if (isNew) text_ += "constexpr " + type + ' ' + entry->second + suffix + " = " + value + ";\n";
    return entry->second;
  }

  template <class T, class Write>
  std::string array(const std::string& type, std::span<T> items, Write write) {
    // C++ has no arrays of length zero, so an empty one is written as {}.
    if (items.empty()) return "{}";
    std::string list;
    for (const auto& item : items) list += write(item) + ',';
    return constant(type, '{' + list + '}', "[]");
  }

  template <class T>
  std::string address(const T* thing) {
    if (!thing) return "nullptr";
    // Remembers things by where they are, which saves writing them out again just to find an equal
    // constant. declare() is chosen by the type of `thing` and may come back here for what that
    // refers to.
    if (!addresses_.contains(thing)) addresses_[thing] = '&' + declare(*thing);
    return addresses_[thing];
  }

  // Definitions are constants of their own, so that many pieces can point at one text.
  std::string declare(std::string_view definition) { return constant("Text", quoted(definition)); }

  std::string list(std::span<const std::string_view* const> definitions) {
    return array("const Text*", definitions, [&](const std::string_view* d) { return address(d); });
  }

  std::string declare(const art::Piece& piece) {
    const std::string stretches = array("Stretch", piece.stretches, [&](const art::Stretch& each) {
      return braced({std::to_string(each.length), code(each.box), list(each.definitions)});
    });
    // Values go by position, so they have to follow the order of the members in art::Piece. The
    // same holds for the other structures below.
    return constant(
        "Piece", braced({quoted(piece.svg), list(piece.definitions), code(piece.box), stretches}));
  }

  std::string declare(const art::Field& field) {
    const art::TextStyle& s = field.style;
    // The colour comes out as a decimal number, 16711680 for red, and the alignment as a cast from
    // its number.
    const std::string style =
        braced({code(s.box), format(s.size), std::to_string(s.rgb), code(s.bold), code(s.serif),
                "Align(" + std::to_string(static_cast<int>(s.align)) + ')'});
    return constant("Field", braced({style, quoted(field.text)}));
  }

  std::string declare(const art::Symbol& symbol) {
    const std::string labels = array("Label", symbol.labels, [](const art::Label& label) {
      return braced({quoted(label.name), std::to_string(label.frame)});
    });
    // Placements are written inside the array, but the pieces, fields and symbols they point at
    // are declared on the way, before this symbol.
    const std::string placements = array("Placement", symbol.placements,
                                         [&](const art::Placement& p) { return placement(p); });
    return constant("Symbol", braced({quoted(symbol.id), quoted(symbol.className),
                                      std::to_string(symbol.frameCount), code(symbol.plays), labels,
                                      placements}));
  }

  std::string placement(const art::Placement& p) {
    const std::string frames = array("FrameRange", p.frames, [](const art::FrameRange& range) {
      return braced({std::to_string(range.first), std::to_string(range.last)});
    });
    const std::string poses = array("Pose", p.poses, [](const art::Pose& pose) {
      const Matrix& m = pose.matrix;
      // The matrix has braces of its own within the pose: {{1,0,0,1,5,0},1} is a shift by 5 at
      // full alpha.
      return braced(
          {braced({format(m.a), format(m.b), format(m.c), format(m.d), format(m.e), format(m.f)}),
           format(pose.alpha)});
    });
    return braced({address(p.piece), code(p.spot), address(p.symbol), address(p.field),
                   quoted(p.name), quoted(p.className), frames, poses, std::to_string(p.firstPose),
                   code(p.crop), std::to_string(p.startFrame), code(p.hidden),
                   code(p.ignoresPointer)});
  }

  std::string text_;
  std::map<std::string, std::string> names_;
  std::map<const void*, std::string> addresses_;
};

}  // namespace

std::string emitBook(std::string_view name, std::span<const art::Symbol* const> symbols) {
  // A fresh Emitter for each book, so names start again at k0 and the addresses remembered are not
  // carried over.
  return Emitter().book(name, symbols);
}

}  // namespace kelvane::artwork
