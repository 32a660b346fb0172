#include "puzzles/puzzles.h"

#include "puzzles/cycle_locks.h"
#include "puzzles/sequence_puzzles.h"
#include "puzzles/swap_puzzles.h"

namespace kelvane::puzzles {

void bindAll(Room& room) {
  bindCycleLocks(room);
  bindSequencePuzzles(room);
  bindSwapPuzzles(room);
}

}  // namespace kelvane::puzzles
