/*
 * Passes the room to one bind function after another. The game of pairs is not among them, as
 * bindMemoryGame takes a deal besides the room.
 */
#include "puzzles/puzzles.h"

#include "puzzles/bee_round.h"
#include "puzzles/clock_dial.h"
#include "puzzles/cycle_locks.h"
#include "puzzles/gem_wheels.h"
#include "puzzles/marble_board.h"
#include "puzzles/quartered_tiles.h"
#include "puzzles/sequence_puzzles.h"
#include "puzzles/star_dial.h"
#include "puzzles/swap_puzzles.h"
#include "puzzles/toggle_keypads.h"
#include "puzzles/tuning_dials.h"

namespace kelvane::puzzles {

void bindAll(Room& room) {
  bindBeeRound(room);
  bindClockDial(room);
  bindCycleLocks(room);
  bindGemWheels(room);
  bindMarbleBoard(room);
  bindQuarteredTiles(room);
  bindSequencePuzzles(room);
  bindStarDial(room);
  bindSwapPuzzles(room);
  bindToggleKeypads(room);
  bindTuningDials(room);
}

}  // namespace kelvane::puzzles
