#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// A picture to restore: one press picks a tile, the next exchanges its frame with another's.
struct SwapRow {
  enum class Variant {
    /// Shuffled anew at each entry; tested after every press.
    Random,
    /// A fixed start; tested 200 ms after every press.
    SlowTest,
    /// A fixed start; only linked tiles exchange, and only an exchange is tested.
    Linked,
  };

  std::string_view name;
  Variant variant;
  Pieces tiles;
  std::vector<int> start;
  /// Empty where tile k wants frame k.
  std::vector<int> target;
  /// Closed rings of tiles, each linked to the next.
  std::vector<std::vector<int>> rings;
  Needs needs;
  std::string_view sets;
  int removes = 0;
  Then then;

  std::vector<int> targetFrames() const;
  bool mayExchange(int a, int b) const;
};

std::span<const SwapRow> swapPuzzles();
void bindSwapPuzzles(Room& room);

}  // namespace kelvane::puzzles
