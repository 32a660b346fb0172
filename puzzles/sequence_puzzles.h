#pragma once

#include "puzzles/puzzle.h"

namespace kelvane::puzzles {

/// Buttons to press in one fixed order. A press lights its button; a wrong one starts over.
struct SequenceRow {
  std::string_view name;
  Pieces buttons;
  std::vector<int> order;
  /// A clip that shows the progress in place of the buttons, which then never stay lit.
  std::string_view bar;
  /// The bar's frame after each step.
  std::vector<int> barFrames;
  /// The buttons are not wired once this room flag is set.
  std::string_view guard;
  Needs needs;
  Reward reward;
};

std::span<const SequenceRow> sequencePuzzles();
void bindSequencePuzzles(Room& room);

}  // namespace kelvane::puzzles
