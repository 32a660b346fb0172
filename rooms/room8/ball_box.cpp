// The box with ten holes. A ball dropped into one comes out of another, and holes 1 to 6 taken in
// that order open the box.

#include "rooms/room8/level8.h"

namespace kelvane {
namespace {

constexpr std::string_view boxClip = "panel3_mc.ballpuzzle";
constexpr int boxOpen = 3;

constexpr int holes = 10;
constexpr int holesInOrder = 6;
constexpr std::array<int, holes> exitHoles = {6, 5, 8, 8, 2, 10, 1, 2, 3, 9};
/// Hole 1 has the use spot `hitobj14`.
constexpr int spotOffset = 13;

// A hole's frames.
constexpr int goingIn = 2;
constexpr int inside = 19;
constexpr int comingOut = 30;
constexpr int outside = 50;

/// The ball seen in the chute while it rolls inside: the last frame is empty, and it stays there.
constexpr std::string_view inChute = "BallInTheChute";
constexpr int inChuteGone = 74;

constexpr Time rollingMs = 1500;
constexpr Time openingMs = 3000;

}  // namespace

void level8::declareBallBox() {
  itemPanel({.item = Box,
             .clip = "panel3_mc",
             .closeButton = "close3",
             .icon = {{ph7, 2}},
             .spentOnce = taken(Gear),
             .onClose = [this] {
               // A ball that is still on its way may never reach a hole again.
               bar().showIcon(Ball);
               if (cnt < holesInOrder) return;
               bar().icon(Box).gotoAndStop(boxOpen);
               child(boxClip).gotoAndStop(boxOpen);
             }});

  button("uyiu7_2175", {.name = "boxxx", .sets = ph7, .shows = 2});
  clipScript("uyiu7_2175", 2, [this](Clip& clip) {
    for (int hole = 1; hole <= holes; ++hole) {
      useSpot(clip.child("hitobj", hole + spotOffset),
              {.item = Ball, .keepsItem = true, .then = [this, hole] { dropBall(hole); }});
    }
  });
  reveal("uyiu7_2175", {.frame = boxOpen, .offers = "object8"});

  clipScript("Timeline_2179", inside, [](Clip& hole) { hole.stop(); });
  clipScript(inChute, inChuteGone, [](Clip& ball) { ball.stop(); });
  clipScript("Timeline_2179", outside, [this](Clip& hole) {
    hole.stop();
    bar().showIcon(Ball);
  });
}

bool level8::ballHasRunItsCourse() const {
  return cnt == holesInOrder && ph6;
}

void level8::dropBall(int hole) {
  Clip& board = child(boxClip).child("hitpuzz");
  int exit = exitHoles[hole - 1];
  // The holes beyond the order neither help nor harm.
  if (hole <= holesInOrder && hole == cnt + 1) {
    cnt = hole;
  } else if (hole <= holesInOrder) {
    cnt = 0;
    exit = hole;
    for (int each = 1; each <= holes; ++each) board.child("s", each).gotoAndStop(1);
  }
  // The holes taken so far stay lit, so that a player sees how far they have come.
  for (int each = 1; each <= holesInOrder; ++each)
    board.child("lit", each).gotoAndStop(each <= cnt ? 2 : 1);

  board.child("s", hole).gotoAndPlay(goingIn);
  bar().icon(Ball).hide();
  earn(board, rollingMs, {}, [&board, exit] { board.child("s", exit).gotoAndPlay(comingOut); });
  earn(child(boxClip), openingMs, [this] {
    if (!ballHasRunItsCourse()) return;
    bar().remove(Chart);
    shell().interAdFun();
    child(boxClip).gotoAndStop(boxOpen);
  });
  if (ballHasRunItsCourse()) bar().remove(Ball);
}

}  // namespace kelvane
