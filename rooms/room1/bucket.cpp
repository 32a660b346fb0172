// The pail: four shells lie on a key, and are dragged off it.

#include "rooms/room1/level1.h"

namespace kelvane {
namespace {

constexpr int shells = 4;
/// They lie round the view, so that no shell can be dragged out of sight.
constexpr int touchAreas = 4;
/// The middle of the dish beside the pail.
constexpr Point dropPoint{14.65, -51.35};

void dropIfTouching(Clip& shell) {
  for (int area = 1; area <= touchAreas; ++area) {
    if (!shell.overlaps(shell.parent()->child("rect", area))) continue;
    shell.stopDrag();
    return shell.moveTo(dropPoint);
  }
}

void drag(Clip& shell) {
  shell.raise();
  shell.startDrag();
  shell.listen(On::Move, "mtcsfnmove", [&shell] { dropIfTouching(shell); });
  shell.listen(On::Release, "upmstc", [&shell] {
    shell.stopDrag();
    shell.unlisten(On::Move, "mtcsfnmove");
    shell.unlisten(On::Release, "upmstc");
  });
}

/// A shell is on the dish only at the drop point; one let go anywhere else is drawn in the pail.
bool liesOnDish(const Clip& shell) {
  return shell.position() == dropPoint;
}

void freeze(Clip& bucket) {
  bucket.child("dsbn_hit").show();
  for (int k = 1; k <= shells; ++k) bucket.child("m", k).unwire();
}

}  // namespace

void level1::wireBucket(Clip& bucket) {
  bucket.child("dsbn_hit").hide();
  offer(bucket.child("stobj2"), {.then = [this, &bucket] {
          freeze(bucket);
          for (int k = 1; k <= shells; ++k) {
            if (liesOnDish(bucket.child("m", k))) onDish[k - 1].set();
          }
        }});
  for (int k = 1; k <= shells; ++k) {
    Clip& shell = bucket.child("m", k);
    shell.wire("mtcsfn", [&shell] { drag(shell); });
  }
}

}  // namespace kelvane
