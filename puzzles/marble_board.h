#pragma once

#include <span>

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// One of the four routes of room 5's marble board, `lev5_puzz6`.
struct MarblePath {
  /// Numbers of the cells `p<N>`, in order. A drag begins with a press on the first.
  std::vector<int> cells;
  std::string_view hole;
  /// Shown once the marble is home.
  std::string_view mark;
  /// A room flag.
  std::string_view sets;
  /// At the release, rather than with the mark.
  bool setsAtOnce = false;
};

std::span<const MarblePath> marblePaths();
void bindMarbleBoard(Room& room);

}  // namespace kelvane::puzzles
