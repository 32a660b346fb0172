// The daggers and the wooden handles, and the target and the wheel that take them.

#include <algorithm>

#include "rooms/room3/level3.h"
#include "stage/stage.h"

namespace kelvane {
namespace {

constexpr Time settlingMs = 300;
constexpr std::string_view wheelPath = "door_mc.wheel_mc";

int countSet(const std::vector<Flag>& flags) {
  return static_cast<int>(
      std::count_if(flags.begin(), flags.end(), [](Flag each) { return bool(each); }));
}

}  // namespace

// number counts from 1, so piece(knives, 1) uses found[0]. The callback holds a reference to the
// stack, so pass a member that lives as long as the room, not a temporary.
Room::PickUp level3::piece(const Stack& stack, int number) {
  return {stack.item, stack.found[number - 1],
          [this, &stack] { stage().host().trace(numbered(stack.traceName, showCount(stack))); }};
}

// The count is worked out afresh from the flags, so there is no counter to keep in step: four
// found and one placed show 3.
int level3::showCount(const Stack& stack) {
  const int held = countSet(stack.found) - countSet(stack.placed);
  bar().showCount(stack.item, "txt", held);
  return held;
}

// The pieces share one icon, hence keepsItem; the callers remove it after the last piece. then
// runs last, since it tests the placed flags.
void level3::wireStackSpot(Clip& spot, const Stack& stack, int number, Action then) {
  useSpot(spot, {.item = stack.item,
                 .onlyIf = [&stack] { return allSet(stack.found); },
                 .sets = stack.placed[number - 1],
                 .keepsItem = true,
                 .then =
                     [this, &stack, then] {
                       showCount(stack);
                       restorePlaces();
                       then();
                     }});
}

void level3::restorePlaces() {
  for (int k = 1; k <= 4; ++k) {
    restore(numbered("round_mc.not", k), {{knives.placed[k - 1], 3}});
    // There are four places but three wooden handles: k == 4 picks the brass one's flag, so
    // wood.placed[3] is never read.
    fillOnce(numbered("door_mc.wheel_mc.w", k), k == 4 ? ph19 : wood.placed[k - 1]);
  }
}

void level3::wireTarget() {
  if (ph11) return;
  Clip& target = child("round_mc");
  const auto flipfun = [this] {
    ph11.set();
    bar().remove(Knives);
  };
  for (int k = 1; k <= 4; ++k) {
    wireStackSpot(target.child("not", k), knives, k, [this, &target, flipfun] {
      // Each spot makes this check, so the daggers can go in in any order.
      if (allSet(knives.placed)) earn(target, settlingMs, flipfun, [&] { target.gotoAndStop(3); });
    });
  }
}

void level3::wireWheel() {
  if (ph20) return;
  Clip& wheel = child(wheelPath);
  for (int k = 1; k <= 3; ++k) {
    wireStackSpot(wheel.child("w", k), wood, k, [this] {
      if (allSet(wood.placed)) bar().remove(Wood);
      turnWheelIfWhole();
    });
  }
  useSpot(wheel.child("w4"), {.item = BrassHandle, .sets = ph19, .then = [this] {
                                restorePlaces();
                                turnWheelIfWhole();
                              }});
  // The turn plays from frame 2 and has to halt on the frame that restoreScene() shows for ph20.
  wheel.onFrame(7, [&wheel] { wheel.stop(); });
}

void level3::turnWheelIfWhole() {
  // Called after each handle, wooden or brass, so whichever comes last starts the turn.
  if (!allSet(wood.placed) || !ph19) return;
  Clip& wheel = child(wheelPath);
  earn(
      wheel, settlingMs, [this] { ph20.set(); }, [&wheel] { wheel.gotoAndPlay(2); });
}

}  // namespace kelvane
