#pragma once

#include "puzzles/puzzle.h"
#include "stage/host.h"

namespace kelvane::puzzles {

/// Where the pairs lie. The room keeps it, so that the cards stay put between visits.
struct MemoryDeal {
  static constexpr int pairs = 16;

  /// Shuffles both lists, and writes them to the trace.
  void draw(Host& host);

  /// The faces, as frames of a card.
  std::vector<int> genarr;
  /// The cards' numbers: entries j and j + `pairs` both get face j.
  std::vector<int> genarr1;
};

/// `puzzlefmatch`, the game of pairs. `deal` has to outlive its clips.
void bindMemoryGame(Room& room, const MemoryDeal& deal);

}  // namespace kelvane::puzzles
