#include "puzzles/puzzles.h"

#include "puzzles/cycle_locks.h"
#include "puzzles/swap_puzzles.h"

namespace kelvane::puzzles {

void bindAll(Room& room) {
  bindCycleLocks(room);
  bindSwapPuzzles(room);
}

}  // namespace kelvane::puzzles
