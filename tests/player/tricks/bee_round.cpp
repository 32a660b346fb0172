/*
 * Solves the puzzle in one unbroken drag: the pointer goes down on the start clip, moves through
 * the checkpoints in order and is released on the last.
 */
#include "puzzles/bee_round.h"

#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

void flyTheRound(Player& player, const Ref<Clip>& garden) {
  const auto pointer = [&](const std::string& command, const Clip& over) {
    const Point at = over.box().centre();
    player.session.run(command + ' ' + std::to_string(at.x) + ' ' + std::to_string(at.y));
  };
  const auto [prefix, count] = puzzles::beeCheckpoints;
  pointer("down", garden->child("s1"));
  for (int k = 1; k <= count; ++k) pointer("move", garden->child(prefix, k));
  pointer("up", garden->child(prefix, count));
}

// Registers the trick during start-up, before a player looks for it.
const bool taught = teach({.name = "puzzlegdraw", .play = flyTheRound});

}  // namespace
}  // namespace kelvane::test
