#include "puzzles/cycle_locks.h"

#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

void dial(Player& player, const Ref<Clip>& lock, const puzzles::CycleLockRow& row) {
  player.wait(300);
  for (int k = 1; k <= row.pieces.count; ++k) {
    // The first piece always turns: an answer that was refused has to be set again.
    for (int presses = 0; lock && presses <= row.frames; ++presses) {
      Clip& piece = lock->child(row.pieces.prefix, k);
      if (piece.frame() == row.answer[k - 1] && (k > 1 || presses > 0)) break;
      player.tap(piece);
    }
  }
}

const bool taught = teachRows(puzzles::cycleLocks, dial);

}  // namespace
}  // namespace kelvane::test
