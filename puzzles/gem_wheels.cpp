/*
 * Three wheels of gems turn by a sixth at a time, and pockets that overlap after a turn trade
 * their gems. Then the marked places which that wheel affects are judged again, and the puzzle is
 * solved once all of them hold a ruby. A gem is just the frame its pocket shows, so a trade swaps
 * frames and moves no clip.
 */
#include "puzzles/gem_wheels.h"

#include <set>

namespace kelvane::puzzles {
namespace {

constexpr int ruby = 3;
constexpr Pieces buttons{"r", 6};
constexpr Pieces pockets[] = {{"puzz1.puzz1.s", 6}, {"puzz2.puzz2.s", 6}, {"puzz3.puzz3.s", 6}};
constexpr std::string_view turnables[] = {"puzz1", "puzz2", "puzz3"};

/// A marked place. Wheels count from 0.
struct Target {
  std::string_view zone;
  int wheel;
  /// Whether a turn of each wheel judges it anew.
  bool judgedAfter[3];
};

constexpr Target targets[] = {
    {"hit4", 0, {true, false, false}},
    {"hit1", 1, {true, true, true}},
    {"hit3", 1, {true, true, false}},
    {"hit2", 1, {false, true, true}},
};

class puzzlefrotation : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  void created() override {
    showFrames(pockets[0], {1, 3, 2, 2, 3, 1});
    showFrames(pockets[1], {1, 2, 3, 2, 3, 1});
    showFrames(pockets[2], {1, 3, 2, 3, 1, 2});
    for (int k = 1; k <= buttons.count; ++k) {
      piece(buttons, k).on(On::Press, "click_fun1", [this, k] {
        // Buttons go in pairs, one pair to a wheel: 3 gives wheel 1 and +60 degrees, 4 gives wheel
        // 1 and -60.
        turn((k - 1) / 2, k % 2 ? 60 : -60);
      });
    }
  }

  void turn(int wheel, double degrees) {
    // Presses during a turn are dropped, not queued, so gems trade only when every wheel is at
    // rest.
    if (turning_) return;
    turning_ = true;
    Clip& clip = child(turnables[wheel]);
    clip.tween({.rotation = clip.rotation() + degrees, .ms = 1000, .done = [this, wheel] {
                  endTurn(wheel);
                }});
  }

  void endTurn(int wheel) {
    turning_ = false;
    // The middle wheel trades with the right one, whichever of the two has turned.
    exchangeGems(pockets[1], pockets[wheel == 0 ? 0 : 2]);
    for (const Target& target : targets) {
      if (!target.judgedAfter[wheel]) continue;
      // The old verdict goes first, so a place that lost its ruby, or is judged without `ph6`, no
      // longer counts. Places not judged by this wheel keep theirs: a turn of wheel 0 leaves
      // `hit2` as it was.
      met_.erase(target.zone);
      if (roomHas({"ph6"}) && holdsRuby(target)) met_.insert(target.zone);
    }
    if (met_.size() < std::size(targets)) return;
    solve(300, {.sets = "openrotate", .removes = 4, .then = showView("s9"), .advert = true});
  }

  void exchangeGems(const Pieces& one, const Pieces& other) {
    for (int i = 1; i <= one.count; ++i) {
      for (int j = 1; j <= other.count; ++j) {
        Clip& a = piece(one, i);
        Clip& b = piece(other, j);
        if (a.overlaps(b)) exchangeFrames(a, b);
      }
    }
  }

  bool holdsRuby(const Target& target) {
    const Pieces& wheel = pockets[target.wheel];
    for (int i = 1; i <= wheel.count; ++i) {
      const Clip& pocket = piece(wheel, i);
      if (pocket.frame() == ruby && pocket.overlaps(child(target.zone))) return true;
    }
    return false;
  }

  bool turning_ = false;
  /// The targets that held a ruby when they were last judged.
  std::set<std::string_view> met_;
};

}  // namespace

void bindGemWheels(Room& room) {
  bindPuzzle<puzzlefrotation>(room, "puzzlefrotation");
}

}  // namespace kelvane::puzzles
