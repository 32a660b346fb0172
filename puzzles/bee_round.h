#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// Room 7's `puzzlegdraw`: the bee is dragged from `s1` over `hit1` to `hit13` in order, clear of
/// the hedges `b1` to `b3`, and draws a line behind her.
inline constexpr Pieces beeCheckpoints{"hit", 13};

void bindBeeRound(Room& room);

}  // namespace kelvane::puzzles
