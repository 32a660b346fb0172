#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// `lev2_puz3`, on room 2's television: two dials, each turned its own way in a single turn.
void bindTuningDials(Room& room);

}  // namespace kelvane::puzzles
