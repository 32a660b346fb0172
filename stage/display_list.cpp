/*
 * Flattens the object tree into a list of draw items, from the bottom up, with matrix, alpha and
 * crop worked out for the stage. collect goes depth first and hands each child a copy of the look
 * its containers have built up, so siblings do not affect each other.
 */
#include "stage/display_list.h"

#include "stage/clip.h"
#include "stage/text_field.h"

namespace kelvane {
namespace {

/// `look` carries what the object's containers do to it; its content is not used.
void collect(const Object& object, DrawItem look, DisplayList& list) {
  if (!object.visible() || object.alpha() <= 0) return;
  // The crop is in the parent's coordinates, so it is mapped before the object's own matrix joins
  // in.
  if (object.crop()) look.crop = look.crop.intersected(look.matrix.map(*object.crop()));
  look.matrix = look.matrix * object.matrix();
  look.alpha *= std::min(object.alpha(), 1.0);

  const auto add = [&](auto content) {
    DrawItem item = look;
    item.content = std::move(content);
    if (item.matrix.map(item.box()).intersects(item.crop)) list.push_back(std::move(item));
  };
  const auto addAll = [&] {
    if (const art::Piece* piece = object.piece()) add(piece);
    if (const TextField* field = object.asTextField(); field && !field->text().empty()) {
      add(TextRun{field->style(), field->text()});
    }
    if (const Clip* clip = object.asClip()) {
      for (const Stroke& stroke : clip->strokes()) add(stroke);
      for (const auto& child : clip->children()) collect(*child, look, list);
    }
  };

  // The whole subtree goes in first as halo, which puts it beneath the normal pass. Glowing
  // objects inside it add no second halo during that pass.
  if (object.glowing() && !look.halo) {
    look.halo = true;
    addAll();
    look.halo = false;
  }
  addAll();
}

}  // namespace

Rect Stroke::box() const {
  Rect all;
  // Grown before uniting, as united() skips empty boxes: width 4 at x 10 covers 8 to 12.
  for (const Point& point : points) all = all.united(Rect{point.x, point.y, 0, 0}.grown(width / 2));
  return all;
}

Rect DrawItem::box() const {
  if (const auto* piece = std::get_if<const art::Piece*>(&content)) return (*piece)->box;
  if (const auto* run = std::get_if<TextRun>(&content)) return run->style.box;
  return std::get<Stroke>(content).box();
}

DisplayList makeDisplayList(const Object& root) {
  DisplayList list;
  collect(root, {}, list);
  return list;
}

}  // namespace kelvane
