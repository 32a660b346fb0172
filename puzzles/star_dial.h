#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// `lev5_puzz5`, on room 5's star cabinet: two hands, each to be left on its own sign.
void bindStarDial(Room& room);

}  // namespace kelvane::puzzles
