#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// `puzzlehclick`: three pictures in quarters. A tile's handle makes its quarters change places
/// with those across from them.
void bindQuarteredTiles(Room& room);

}  // namespace kelvane::puzzles
