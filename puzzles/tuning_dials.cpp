/*
 * Tracks two hands, each of which must carry four markers over its zone in one turn. startTurn
 * reports movement to moved, which advances the hand's step, and the end to released, which keeps
 * or resets the hand. The solve comes at the release that finds both hands done.
 */
#include "puzzles/tuning_dials.h"

#include <array>

#include "puzzles/dial.h"

namespace kelvane::puzzles {
namespace {

/// Each hand's four markers have to pass its zone in order. A hand let go too early springs back.
class lev2_puz3 : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  static constexpr int spoilt = 0;
  static constexpr int complete = 5;

  struct Hand {
    std::string_view name;
    std::string_view zone;
    std::array<int, 4> markers;
    bool endsOnlyOnceMoved = false;
    /// Which of `markers` is due, counted from 1.
    int step = 1;
    bool done = false;
  };

  void created() override {
    for (Hand& hand : hands_) arm(hand);
  }

  void arm(Hand& hand) {
    child(hand.name).wire("startfun", [this, &hand] {
      hand.done = false;
      child(hand.name).unwire();
      startTurn(child(hand.name), {.offset = 95,
                                   .endsOnlyOnceMoved = hand.endsOnlyOnceMoved,
                                   .moved = [this, &hand] { moved(hand); },
                                   .released = [this, &hand] { released(hand); }});
    });
  }

  void moved(Hand& hand) {
    // Both values end the tracking for this turn, and both would index outside the four markers
    // below.
    if (hand.step == spoilt || hand.step == complete) return;
    const auto isOnZone = [&](int marker) {
      return child(hand.name).child("hit", marker).overlaps(child(hand.zone));
    };
    // Marker 1 is first for both hands, so meeting it again after the second marker spoils the
    // turn. At step 2 it may still lie on the zone, which is no mistake.
    if (hand.step > 2 && isOnZone(1)) {
      hand.step = spoilt;
    } else if (isOnZone(hand.markers[hand.step - 1])) {
      ++hand.step;
    }
  }

  void released(Hand& hand) {
    // A finished hand that is picked up again still has step 5, so moved leaves it alone and its
    // next release finds it done.
    hand.done = hand.step == complete;
    if (!hand.done) {
      hand.step = 1;
      child(hand.name).setRotation(0);
    }
    if (!hands_[0].done || !hands_[1].done) return arm(hand);
    for (const Hand& each : hands_) child(each.name).unwire();
    solve(300, {.sets = "ph9", .then = showContainerFrame(3), .advert = true});
  }

  std::array<Hand, 2> hands_{{
      {.name = "s1_mc", .zone = "hit1", .markers = {1, 4, 3, 2}},
      {.name = "s2_mc", .zone = "hit2", .markers = {1, 2, 3, 4}, .endsOnlyOnceMoved = true},
  }};
};

}  // namespace

void bindTuningDials(Room& room) {
  bindPuzzle<lev2_puz3>(room, "lev2_puz3");
}

}  // namespace kelvane::puzzles
