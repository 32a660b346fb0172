#pragma once

#include <array>

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

// Room 4's two keypads, whose keys light up and go dark in turn.

/// Typed on the ten digit keys of `puzz3`.
inline constexpr std::string_view puzz3Answer = "374";
/// Those of the eleven keys of `puzz4` that have to be lit.
inline constexpr std::array puzz4Answer = {3, 5, 7, 10, 11};

void bindToggleKeypads(Room& room);

}  // namespace kelvane::puzzles
