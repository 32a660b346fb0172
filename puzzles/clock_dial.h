#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// `clockfn`, room 4's clock: its hand is led by the tip along a route, and let go at the end.
void bindClockDial(Room& room);

}  // namespace kelvane::puzzles
