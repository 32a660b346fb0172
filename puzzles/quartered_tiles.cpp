/*
 * Turns three pictures, crossed at the start, until all twelve quarters are in place. A press on a
 * handle starts the tile's animation and exchanges its quarters at once, then checks every tile.
 * The solve also needs the room flag use1, read at that press, so a whole picture without it gives
 * nothing.
 */
#include "puzzles/quartered_tiles.h"

namespace kelvane::puzzles {
namespace {

constexpr int tiles = 3;
constexpr int quadrantsOnTile = 4;
constexpr Time wiringMs = 300;
constexpr Time solvingMs = 500;

class puzzlehclick : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  void created() override {
    for (int k = 1; k <= tiles; ++k)
      tile(k).onFrame(tile(k).frameCount(), [this, k] { tile(k).stop(); });
    // The artwork starts with every tile crossed.
    after(wiringMs, [this] {
      for (int k = 1; k <= tiles; ++k) handle(k).wire("click_fun1", [this, k] { turn(k); });
    });
  }

  Clip& tile(int k) { return child("s", k); }
  Clip& handle(int k) { return tile(k).child("r", k); }
  /// Numbered clockwise, and on through all tiles. Each belongs on the frame of its number.
  Clip& quadrant(int number) { return tile((number - 1) / quadrantsOnTile + 1).child("z", number); }

  void turn(int k) {
    // One turn at a time for the whole puzzle: a turned tile blocks all handles until its last
    // frame stops it.
    for (int each = 1; each <= tiles; ++each) {
      if (tile(each).playing()) return;
    }
    tile(k).gotoAndPlay(2);
    // For tile 2, first is 5: quarters 5 and 7 change places, then 6 and 8, so a second turn
    // undoes the first.
    const int first = (k - 1) * quadrantsOnTile + 1;
    for (const int number : {first, first + 1})
      exchangeFrames(quadrant(number), quadrant(number + 2));

    if (!allWhole() || !roomHas({"use1"})) return;
    for (int each = 1; each <= tiles; ++each) handle(each).unwire();
    interAdFun();
    solve(solvingMs, {.sets = "opencross", .then = showView("s9")});
  }

  bool allWhole() {
    for (int number = 1; number <= tiles * quadrantsOnTile; ++number) {
      if (quadrant(number).frame() != number) return false;
    }
    return true;
  }
};

}  // namespace

void bindQuarteredTiles(Room& room) {
  bindPuzzle<puzzlehclick>(room, "puzzlehclick");
}

}  // namespace kelvane::puzzles
