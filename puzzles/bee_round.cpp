#include "puzzles/bee_round.h"

#include <cmath>

namespace kelvane::puzzles {
namespace {

constexpr Pieces hedges{"b", 3};
constexpr double lineWidth = 4;
constexpr std::uint32_t lineRed = 0xFF0000;
/// A finger's positions come far apart, so the bee is tried this often on the way between them.
constexpr double flightStep = 10;

class BeeRound : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  void created() override {
    Clip& start = child("s1");
    start.wire("click_fun", [this](const Event& event) { takeOff(toLocal(event.at)); });
    start.onFrame(start.frameCount(), [&start] { start.stop(); });
  }

  void takeOff(Point at) {
    child("mc").startLine(at, lineWidth, lineRed);
    child("ball").moveTo(at);
    child("ball").show();
    listen(On::Move, "move_fun", [this](const Event& event) { flyTo(toLocal(event.at)); });
    listen(On::Release, "up_fun", [this] { land(); });
  }

  void flyTo(Point to) {
    child("mc").lineTo(to);
    Clip& bee = child("ball");
    const Point from = bee.position();
    bool brushedHedge = false;
    walkBetween(from, to, flightStep, [&](Point at) {
      bee.moveTo(at);
      while (cnt_ < beeCheckpoints.count && bee.overlaps(piece(beeCheckpoints, cnt_ + 1))) ++cnt_;
      for (int k = 1; k <= hedges.count; ++k) brushedHedge |= bee.overlaps(piece(hedges, k));
    });
    if (brushedHedge) cnt_ = 0;
  }

  void land() {
    child("mc").clearLines();
    unlisten(On::Move, "move_fun");
    unlisten(On::Release, "up_fun");
    if (solved_ || cnt_ < beeCheckpoints.count || !roomHas({"ph5"})) return;
    solved_ = true;
    child("s1").gotoAndPlay(2);
    solve(1200, {.sets = "opendraw", .removes = 7, .then = showView("s20"), .advert = true});
  }

  /// Checkpoints passed in order. Only a hedge takes them back, so a round may take many strokes.
  int cnt_ = 0;
  bool solved_ = false;
};

}  // namespace

void bindBeeRound(Room& room) {
  bindPuzzle<BeeRound>(room, "puzzlegdraw");
}

}  // namespace kelvane::puzzles
