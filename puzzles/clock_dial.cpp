#include "puzzles/clock_dial.h"

#include "puzzles/dial.h"

namespace kelvane::puzzles {
namespace {

/// The tip has to cross the zone `hith` and be let go on `hit1`, without touching `hit4` or `hit5`
/// in between. Reaching `hit5`, or the goal by another way, jams the clock until it is built anew.
class clockfn : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  void created() override { arm(); }

  Clip& tip() { return child("big.r1hit"); }
  bool tipIsOn(std::string_view zone) { return tip().overlaps(child(zone)); }

  void arm() {
    tip().wire("clikfn", [this] {
      if (roomHas({"open27"})) return;
      tip().unwire();
      startTurn(child("big"), {.moved = [this] { moved(); }, .released = [this] { released(); }});
    });
  }

  void moved() {
    if (tipIsOn("hit4") || tipIsOn("hit5")) count1 = false;
    if (tipIsOn("hit5")) count2 = true;
    if (tipIsOn("hith") && !count2) count1 = true;
  }

  void released() {
    if (tipIsOn("hit1")) count2 = true;
    if (!count1 || !count2) return arm();
    solve(100, {.sets = "open27", .then = showView("colorpg")});
  }

  /// The tip has come by way of `hith`.
  bool count1 = false;
  /// Its route is over, for better or worse.
  bool count2 = false;
};

}  // namespace

void bindClockDial(Room& room) {
  bindPuzzle<clockfn>(room, "clockfn");
}

}  // namespace kelvane::puzzles
