#pragma once

#include "stage/clip.h"

namespace kelvane::puzzles {

/// The turn of a dial's hand, from the press that starts it to the release that ends it. Which
/// presses start one, and what counts as right, is up to each puzzle.
struct Turn {
  /// Degrees added to the pointer's bearing: a hand drawn pointing up needs 90.
  double offset = 0;
  /// A release before the first movement ends nothing, and the hand goes on following.
  bool endsOnlyOnceMoved = false;
  /// Tests the markers on the way. It runs every few degrees, however fast the finger is.
  Action moved;
  Action released;
};

/// `hand` turns about its origin to face the pointer, anywhere on the screen, until the release.
/// The turn goes with the hand if that is destroyed first.
void startTurn(Clip& hand, const Turn& turn);

}  // namespace kelvane::puzzles
