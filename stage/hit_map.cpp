/*
 * Turns the tree into a flat list of areas that take presses and answers questions from that list
 * alone. The constructor fills it through collect, in drawing order, so a later area lies above an
 * earlier one. objectAt reads it from the top; search looks for free space in the areas that suit
 * the caller and confirms each point with objectAt, and pointOn and targets rest on search.
 */
#include "stage/hit_map.h"

#include <algorithm>

#include "stage/clip.h"

namespace kelvane {
namespace {

/// Replaces each rectangle by what is left of it beside `hole`. The remains overlap, so that each
/// is as large as it can be.
void subtract(std::vector<Rect>& rects, const Rect& hole) {
  constexpr size_t mostKept = 32;  // among a crowd of small things, only the roomiest gaps matter
  std::vector<Rect> left;
  for (const Rect& r : rects) {
    if (!r.intersects(hole)) {
      left.push_back(r);
      continue;
    }
    // A hole from 4 to 6 both ways in a 10 by 10 square leaves two upright strips of 4 by 10 and
    // two flat ones of 10 by 4. Where the hole reaches past an edge, that side comes out with no
    // size and is dropped below.
    for (const Rect& side : {Rect::between(r.x, r.y, hole.x, r.bottom()),
                             Rect::between(hole.right(), r.y, r.right(), r.bottom()),
                             Rect::between(r.x, r.y, r.right(), hole.y),
                             Rect::between(r.x, hole.bottom(), r.right(), r.bottom())}) {
      if (side.w >= 1 && side.h >= 1) left.push_back(side);
    }
  }
  // Ranked by the shorter side, the same measure of room that search uses, so the cut to mostKept
  // loses the narrowest.
  std::stable_sort(left.begin(), left.end(), [](const Rect& a, const Rect& b) {
    return std::min(a.w, a.h) > std::min(b.w, b.h);
  });
  left.resize(std::min(left.size(), mostKept));
  rects = std::move(left);
}

/// The first object with a handler that a press on `hit` meets on its way out to `object`.
const Object* firstTarget(const Object* hit, const Object& object) {
  while (hit && hit != &object && !hit->isTarget()) hit = hit->parent();
  // Gives `object` itself when nothing on the way has a handler, whether or not it has one. A hit
  // outside it ends at another target or at null.
  return hit;
}

}  // namespace

bool HitMap::Area::contains(Point at) const {
  // For a turned area the upright box is larger than the shape, so the point is also mapped back
  // and tested against the local rectangle.
  return box.contains(at) && (toStage.upright() || local.contains(toStage.inverse().map(at)));
}

HitMap::HitMap(Object& root) {
  collect(root, {}, stageRect);
}

void HitMap::collect(Object& object, const Matrix& parentToStage, Rect crop) {
  if (!object.visible() || object.ignoresPointer()) return;
  if (object.crop()) crop = crop.intersected(parentToStage.map(*object.crop()));
  const Matrix toStage = parentToStage * object.matrix();

  const Clip* clip = object.asClip();
  if (!clip) {
    const Rect local = object.localBox();
    const Rect box = toStage.map(local).intersected(crop);
    // A piece or a spot takes presses on behalf of the clip that holds it.
    Object* taker = object.asTextField() ? &object : object.parent();
    if (!box.empty()) areas_.push_back({taker, local, toStage, box});
    return;
  }
  // Only the clip's own pieces hang on this; spots, fields and inner clips are entered regardless.
  const bool drawingCounts = (!clip->name().empty() || clip->isTarget()) && !clip->hasSpots();
  for (const auto& child : clip->children()) {
    if (drawingCounts || !child->piece()) collect(*child, toStage, crop);
  }
}

Object* HitMap::objectAt(Point at) const {
  for (auto area = areas_.rbegin(); area != areas_.rend(); ++area) {
    if (area->contains(at)) return area->object;
  }
  return nullptr;
}

template <class Accepts>
std::optional<Point> HitMap::search(const Object& object, const Accepts& accepts) const {
  const auto works = [&](Point at) { return accepts(objectAt(at)); };
  const auto whole = [](Point p) { return Point{std::floor(p.x), std::floor(p.y)}; };
  if (const Point middle = whole(object.box().centre()); works(middle)) return middle;

  std::optional<Point> best;
  double bestRoom = 0;
  for (auto area = areas_.begin(); area != areas_.end(); ++area) {
    if (!accepts(area->object)) continue;
    std::vector<Rect> free{area->box};
    for (auto above = area + 1; above != areas_.end() && !free.empty(); ++above) {
      // The box of something turned covers more than its shape, so cutting it away could lose good
      // points. Such areas are left to the works() test.
      if (above->toStage.upright() && above->box.intersects(area->box) && !accepts(above->object)) {
        subtract(free, above->box);
      }
    }
    for (const Rect& gap : free) {
      const double room = std::min(gap.w, gap.h);
      // The middle of a gap will do, unless something turned lies there.
      constexpr double shares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
      // Tries a grid of five by five points, the middle first; i = 7 gives 0.7 across and 0.3
      // down. Finding one sets bestRoom to room, which ends the loop and lets later gaps in only
      // if they are roomier.
      for (int i = 0; i < 25 && room > bestRoom; ++i) {
        const Point at = whole({gap.x + gap.w * shares[i % 5], gap.y + gap.h * shares[i / 5]});
        if (!works(at)) continue;
        best = at;
        bestRoom = room;
      }
    }
  }
  return best;
}

std::optional<Point> HitMap::pointOn(const Object& object) const {
  const auto own = [&](const Object* hit) { return firstTarget(hit, object) == &object; };
  if (const auto point = search(object, own)) return point;
  return search(object, [&](const Object* hit) { return hit && hit->isInside(object); });
}

std::vector<Object*> HitMap::targets() const {
  std::vector<Object*> found;
  for (const Area& area : areas_) {
    for (Object* object = area.object; object; object = object->parent()) {
      if (object->isTarget() && std::find(found.begin(), found.end(), object) == found.end()) {
        found.push_back(object);
      }
    }
  }
  // Drops objects that have an area but are covered wherever search tries.
  std::erase_if(found, [this](const Object* object) { return !pointOn(*object); });
  return found;
}

}  // namespace kelvane
