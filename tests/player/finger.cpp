#include "tests/player/finger.h"

#include <algorithm>

#include "stage/object.h"

namespace kelvane::test {
namespace {

constexpr int fingerWidth = 72;

/// Tries presses `step` apart, and grows squares from those that reach the target.
bool holdsSquare(const HitMap& map, const Object& target, int step) {
  const Rect box = target.box().intersected(stageRect);
  const int columns = static_cast<int>(box.w / step) + 1;
  const int needed = (fingerWidth - 1) / step + 1;
  std::vector<int> above(columns + 1);
  for (double y = box.y + 0.25; y < box.bottom(); y += step) {
    std::vector<int> row(columns + 1);
    for (int i = 1; i <= columns; ++i) {
      const Object* hit = map.objectAt({box.x + 0.25 + (i - 1) * step, y});
      if (hit && hit->isInside(target)) row[i] = 1 + std::min({row[i - 1], above[i], above[i - 1]});
      if (row[i] >= needed) return true;
    }
    above = std::move(row);
  }
  return false;
}

}  // namespace

bool fitsAFinger(const HitMap& map, const Object& target) {
  // Eleven points seven apart span 71 pixels. The coarse try settles nearly all.
  return holdsSquare(map, target, 7) || holdsSquare(map, target, 1);
}

}  // namespace kelvane::test
