#include "puzzles/star_dial.h"

#include <array>

#include "puzzles/dial.h"

namespace kelvane::puzzles {
namespace {

class StarDial : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  struct Hand {
    std::string_view name;
    double offset;
    std::string_view marker;
    std::string_view zone;
    /// Its last turn left its marker on its zone.
    bool placed = false;
  };

  void created() override {
    for (Hand& hand : hands_) arm(hand);
  }

  void arm(Hand& hand) {
    child(hand.name).wire("strokeFunc", [this, &hand] { turn(hand); });
  }

  void turn(Hand& hand) {
    Clip& clip = child(hand.name);
    clip.unwire();
    hand.placed = false;
    startTurn(clip, {.offset = hand.offset, .endsOnlyOnceMoved = true, .released = [this, &hand] {
                       released(hand);
                     }});
  }

  void released(Hand& hand) {
    hand.placed = child(hand.name).child(hand.marker).overlaps(child(hand.zone));
    if (hands_[0].placed && hands_[1].placed) return finish();
    // A hand that is no longer armed takes one press to wake it before the next turns it.
    for (Hand& each : hands_) child(each.name).wire("startfun", [this, &each] { arm(each); });
  }

  void finish() {
    interAdFun();
    for (const Hand& hand : hands_) child(hand.name).setButton(false);
    solve(100, {.sets = "open35", .then = showView("starpg")});
  }

  std::array<Hand, 2> hands_{{{"big", -160, "hit3", "hit1"}, {"small", -70, "hit4", "hit2"}}};
};

}  // namespace

void bindStarDial(Room& room) {
  bindPuzzle<StarDial>(room, "lev5_puzz5");
}

}  // namespace kelvane::puzzles
