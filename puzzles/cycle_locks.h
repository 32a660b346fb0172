#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// A code lock: a press moves a piece on to its next frame, and from its last to its first.
struct CycleLockRow {
  /// They differ in their timing.
  enum class Variant {
    A,
    B,
    C,
    /// Asks for its advert on any match, even one that does not open it.
    Puzzle1,
  };

  /// When variant C, which opens within the solving press, asks for its advert there. The others
  /// ask at the match.
  enum class Advert { Last, First, BeforeTheMove };

  std::string_view name;
  Variant variant;
  Pieces pieces;
  int frames;
  std::vector<int> answer;
  Needs needs;
  std::string_view sets;
  int removes = 0;
  Then then;
  Advert advert = Advert::Last;
};

std::span<const CycleLockRow> cycleLocks();
void bindCycleLocks(Room& room);

}  // namespace kelvane::puzzles
