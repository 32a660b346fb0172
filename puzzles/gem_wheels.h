#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// `puzzlefrotation`: three wheels of six gems. After a turn, the gems where two wheels meet change
/// places; four marked places each want a ruby.
void bindGemWheels(Room& room);

}  // namespace kelvane::puzzles
