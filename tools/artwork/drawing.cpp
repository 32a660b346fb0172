/*
 * Turns nodes into SVG text, notes the ids which that text refers to, and makes measured pieces of
 * the result. draw() adds elements to a Drawing, clip() may wrap them, and finish() looks up or
 * makes the piece. In a Drawing the lengths of the elements add up to the length of `svg`, which
 * each step has to keep true. Definitions are written when first needed and then kept, and pieces
 * refer to them, so the Draughtsman has to outlive its pieces.
 */
#include "tools/artwork/drawing.h"

#include <algorithm>

#include "tools/artwork/lettering.h"
#include "tools/artwork/measure.h"
#include "tools/artwork/values.h"

namespace kelvane::artwork {
namespace {

/// Less SVG than this is read in no time.
constexpr size_t shortestDivided = 4000;
/// A group with more SVG than this is drawn as its children, so that a picture reads only those
/// that are in it: a close-up holds the whole room, and reading SVG costs more than painting it.
constexpr size_t largestWhole = 4000;

// The id is left out because an element can be written many times; definitionOf() puts it back
// where it is needed. The font attributes go since text becomes outlines.
Style attributesOf(Node node) {
  Style attributes;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string name = attribute.name();
    if (name.starts_with("data-") && name != "data-crop") continue;
    if (name == "id" || name == "class" || name.starts_with("font-") || name == "text-anchor")
      continue;
    attributes[name] = attribute.value();
  }
  return attributes;
}

// Leaves the tag open, so that the caller can end it with ">" or "/>". Attributes come in the
// order of their names, so equal ones give equal text, which the caches rely on.
std::string openTag(std::string_view tag, const Style& attributes) {
  std::string text = '<' + std::string(tag);
  for (const auto& [name, value] : attributes) {
    text += ' ' + name + "=\"";
    for (const std::string& word : split(value, " \t\n")) text += word + ' ';
    if (text.back() == ' ') text.pop_back();
    text += '"';
  }
  return text;
}

std::string grouped(const std::string& svg, const Style& attributes) {
  return attributes.empty() ? svg : openTag("g", attributes) + '>' + svg + "</g>";
}

/// `opacity` makes a renderer paint a layer of its own; on a single shape this looks the same.
void foldOpacity(Style& attributes) {
  const auto opacity = attributes.extract("opacity");
  if (!opacity) return;
  for (const char* name : {"fill-opacity", "stroke-opacity"}) {
    // With an opacity of 0.5, a fill-opacity of 0.4 becomes 0.2, and a missing stroke-opacity
    // becomes 0.5.
    const double own = attributes.contains(name) ? readNumber(attributes[name]) : 1;
    attributes[name] = format(own * readNumber(opacity.mapped()));
  }
}

// Serves both as a key for the caches and as the attributes of the <rect> in a clip path.
std::string keyOf(const Rect& r) {
  return "x=\"" + format(r.x) + "\" y=\"" + format(r.y) + "\" width=\"" + format(r.w) +
         "\" height=\"" + format(r.h) + '"';
}

}  // namespace

void Draughtsman::draw(Node node, bool bare, const Matrix& matrix, const Style& style,
                       Drawing& drawing) {
  Style attributes = attributesOf(node);
  if (bare) {
    for (const char* name : {"transform", "opacity", "data-crop"}) attributes.erase(name);
  }
  if (drawApart(node, attributes, matrix, style, drawing)) return;

  Drawing own;
  for (const auto& [name, value] : style) {
    // Cuts the id out of the brackets: "url(#a)" has 7 characters, so 1 is taken from position 5.
    if (value.starts_with("url(#")) own.references.insert(value.substr(5, value.size() - 6));
  }
  write(node, std::move(attributes), own);

  Style around = style;
  if (matrix != Matrix{}) around["transform"] = format(matrix);
  const std::string placed = grouped(own.svg, around);
  drawing.svg += placed;
  drawing.references.insert(own.references.begin(), own.references.end());
  // The text without its matrix is kept too, so that an element placed in many spots is measured
  // once.
  drawing.elements.push_back({placed.size(), own.references, grouped(own.svg, style), matrix});
}

bool Draughtsman::drawApart(Node node, const Style& attributes, const Matrix& matrix,
                            const Style& style, Drawing& drawing) {
  const bool used = is(node, "use");
  if (!opensGroups_ || (!used && !is(node, "g") && !is(node, "symbol"))) return false;
  Matrix inner = matrix;
  Style handed = style;
  for (const auto& [name, value] : attributes) {
    if (isHandedDown(name)) {
      // The node's own value replaces the one from outside, as it would in nested groups.
      handed[name] = value;
    } else if (name == "transform") {
      inner = inner * at(node, [&] { return readTransform(value); });
    } else if (!(used && (name == "href" || name == "x" || name == "y")) &&
               !(is(node, "symbol") && (name == "viewBox" || name == "overflow"))) {
      return false;  // opacity, a clip path or a mask: the group is painted as a layer
    }
  }
  if (used) {
    const auto offset = [&](const char* name) {
      return has(node, name) ? at(node, [&] { return readNumber(valueOf(node, name)); }) : 0.0;
    };
    const Node target = source_.targetOf(node);
    // The offset of a <use> works inside its own transform, and the transform of the target inside
    // that. If the target can't be divided, false comes back and the <use> is written whole.
    return drawApart(target, attributesOf(target),
                     inner * Matrix::translation(offset("x"), offset("y")), handed, drawing);
  }
  // A trial, written only to learn its length and then dropped. Definitions count as well, since a
  // renderer has to read them with the group.
  Drawing whole;
  write(node, {}, whole);
  size_t length = whole.svg.size();
  for (const std::string_view* definition : definitionsFor(whole.references))
    length += definition->size();
  if (length < largestWhole) return false;
  for (const Node child : elementsOf(node)) {
    if (!is(child, "defs")) draw(child, false, inner, handed, drawing);
  }
  return true;
}

void Draughtsman::write(Node node, Style attributes, Drawing& drawing) {
  // write() calls itself for the children with the same Drawing, so the ids of everything beneath
  // are gathered too.
  for (std::string& id : referencesOf(node)) drawing.references.insert(std::move(id));
  std::string_view tag = is(node, "symbol") ? "g" : node.name();
  at(node, [&] {
    // The matrix is dropped here, as the text of the transform is written out unchanged.
    if (attributes.contains("transform")) readTransform(attributes["transform"]);
    if (const auto crop = attributes.extract("data-crop")) {
      attributes["clip-path"] = "url(#" + clipPathFor(readRect(crop.mapped()), drawing) + ')';
    }
    if (tag == "text") {
      tag = "path";
      // The outline already has the position and the spacing in it.
      for (const char* name : {"x", "y", "letter-spacing"}) attributes.erase(name);
      attributes["d"] = outlineOf(node);
    }
    // In a group, shapes that overlap would show through one another, so <g> and <use> keep their
    // opacity.
    if (tag != "g" && tag != "use") foldOpacity(attributes);
  });
  if (is(node, "symbol")) {
    for (const char* name : {"viewBox", "overflow"}) attributes.erase(name);
  }

  drawing.svg += openTag(tag, attributes);
  const std::vector<Node> children = elementsOf(node);
  drawing.svg += children.empty() ? "/>" : ">";
  for (const Node child : children) {
    if (!is(child, "defs")) write(child, attributesOf(child), drawing);
  }
  if (!children.empty()) drawing.svg.append("</").append(tag).append(">");
}

void Draughtsman::clip(Drawing& drawing, const Rect& crop) {
  const std::string id = clipPathFor(crop, drawing);
  const std::string opening = "<g clip-path=\"url(#" + id + ")\">";
  const std::string closing = "</g>";
  drawing.svg = opening + drawing.svg + closing;
  // The two halves of the wrapping become elements of their own, so that the lengths still add up.
  // They have no unplaced text, so they get no box. The opening one names the clip path, which it
  // can't do without.
  drawing.elements.insert(drawing.elements.begin(), {opening.size(), {id}});
  drawing.elements.push_back({closing.size()});
}

std::string Draughtsman::clipPathFor(const Rect& crop, Drawing& drawing) {
  // The number is the size of the map before the entry goes in: _crop0, then _crop1. For a crop
  // that is known, the new name is thrown away and the old one used.
  const auto [entry, isNew] =
      clipIds_.emplace(keyOf(crop), "_crop" + std::to_string(clipIds_.size()));
  const std::string& id = entry->second;
  if (isNew) {
    // Entered here so that definitionOf() finds it and doesn't look for the id in the source.
    Definition& definition = definitions_[id];
    definition.drawing.svg = "<clipPath id=\"" + id + "\"><rect " + entry->first + "/></clipPath>";
    definition.text = definition.drawing.svg;
  }
  drawing.references.insert(id);
  return id;
}

const Draughtsman::Definition& Draughtsman::definitionOf(const std::string& id) {
  const auto [entry, isNew] = definitions_.try_emplace(id);
  if (isNew) {
    const Node node = source_.byId(id);
    Style attributes = attributesOf(node);
    attributes["id"] = id;
    write(node, std::move(attributes), entry->second.drawing);
    // A view of the string beside it, which must not change from now on. Entries of a std::map
    // don't move, so the view and its address hold.
    entry->second.text = entry->second.drawing.svg;
  }
  return entry->second;
}

void Draughtsman::gather(const std::set<std::string>& ids,
                         std::vector<const std::string_view*>& all) {
  for (const std::string& id : ids) {
    const Definition& definition = definitionOf(id);
    // Each definition has one address for its text, so comparing addresses is enough. This also
    // ends the walk when definitions refer to each other in a circle.
    if (std::find(all.begin(), all.end(), &definition.text) != all.end()) continue;
    all.push_back(&definition.text);
    gather(definition.drawing.references, all);
  }
}

std::span<const std::string_view* const> Draughtsman::definitionsFor(
    const std::set<std::string>& ids) {
  // The list is filled once and not touched again, so the spans handed out stay good.
  const auto [entry, isNew] = definitionLists_.try_emplace(ids);
  if (isNew) gather(ids, entry->second);
  return entry->second;
}

art::Stretch Draughtsman::stretchOf(const Drawing::Element& element) {
  art::Stretch stretch{element.length, {}, definitionsFor(element.references)};
  if (element.unplaced.empty()) return stretch;
  const auto [entry, isNew] = elementBoxes_.try_emplace(element.unplaced);
  if (isNew) entry->second = outerBox({element.unplaced, stretch.definitions});
  // The margin of 1 is added before the matrix, so at double size it becomes 2.
  if (!entry->second.empty()) stretch.box = element.matrix.map(entry->second.grown(1));
  return stretch;
}

const art::Piece* Draughtsman::finish(const Drawing& drawing, std::optional<Rect> crop,
                                      Node blame) {
  const auto [entry, isNew] = pieces_.try_emplace({drawing.svg, crop ? keyOf(*crop) : ""});
  art::Piece& piece = entry->second;
  if (isNew) {
    // Taken from the key in the map, which lasts as long as the piece, and not from `drawing`,
    // which may go sooner.
    piece.svg = entry->first.first;
    piece.definitions = definitionsFor(drawing.references);
    // measure() is given the piece itself, so its text and definitions have to be in place by now.
    piece.box = at(blame, [&] { return measure(piece, crop); });
    if (piece.document({}, 1, 1).size() > shortestDivided) {
      // A deque doesn't move its lists as it grows, so the spans in earlier pieces stay good.
      std::vector<art::Stretch>& stretches = stretchLists_.emplace_back();
      for (const Drawing::Element& element : drawing.elements)
        stretches.push_back(stretchOf(element));
      piece.stretches = stretches;
    }
  }
  // An empty piece stays in the map, so the same drawing is not measured again to give null.
  return piece.box.empty() ? nullptr : &piece;
}

}  // namespace kelvane::artwork
