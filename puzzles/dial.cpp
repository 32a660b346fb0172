#include "puzzles/dial.h"

#include <algorithm>
#include <cmath>

namespace kelvane::puzzles {
namespace {

constexpr std::string_view following = "followPointer";
constexpr std::string_view ending = "endTurn";
constexpr double sweepDegrees = 3;

/// Whole degrees clockwise from the x axis, with halves rounded upward.
double bearing(const Clip& hand, Point onStage) {
  const Point pointer = hand.parent()->toLocal(onStage);
  return std::floor(std::atan2(pointer.y - hand.y(), pointer.x - hand.x()) / radiansPerDegree +
                    0.5);
}

/// A finger's positions come far apart. Passing through the angles between, the shorter way round,
/// keeps a marker from jumping over a zone.
void sweep(Clip& hand, double rotation, const Action& moved) {
  const double arc = std::remainder(rotation - hand.rotation(), 360);
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(arc) / sweepDegrees)));
  for (int left = steps - 1; left >= 0 && hand.alive(); --left) {
    hand.setRotation(rotation - arc * left / steps);
    if (moved) moved();
  }
}

void endAtRelease(Clip& hand, const Action& released) {
  hand.listen(On::Release, ending, [&hand, released] {
    hand.unlisten(On::Move, following);
    hand.unlisten(On::Release, ending);
    if (released) released();
  });
}

}  // namespace

void startTurn(Clip& hand, const Turn& turn) {
  if (!turn.endsOnlyOnceMoved) endAtRelease(hand, turn.released);
  hand.listen(On::Move, following, [&hand, turn](const Event& event) {
    endAtRelease(hand, turn.released);
    sweep(hand, bearing(hand, event.at) + turn.offset, turn.moved);
  });
}

}  // namespace kelvane::puzzles
