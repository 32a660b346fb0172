#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "tests/player/monkey.h"
#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

long numberFrom(const char* variable, long otherwise) {
  const char* text = std::getenv(variable);
  return text ? std::atol(text) : otherwise;
}

/// Mischief on any screen, then in a room, which then has to be finished. Says how many inputs.
int playBout(unsigned seed) {
  const int room = 1 + static_cast<int>(seed % 9);
  RoomSession game(room, seed);
  Monkey monkey(game.player, seed, 0.05 + 0.15 * (seed / 9 % 5));
  int inputs = monkey.playInRoom(static_cast<int>(200 + seed * 7919 % 2400));
  EXPECT_TRUE(game.player.finish()) << game.player.whereabouts();

  inputs += monkey.playAnywhere(1500);
  if (game.player.room() && !game.host.exitRequested()) {
    EXPECT_TRUE(game.player.finish()) << game.player.whereabouts();
  }
  return inputs;
}

/// A taste of it in every check; scripts/soak asks for a million inputs.
TEST(Soak, NothingBreaksOnAnyScreen) {
  const long wanted = numberFrom("KELVANE_SOAK_INPUTS", 10'000);
  auto seed = static_cast<unsigned>(numberFrom("KELVANE_SOAK_SEED", 1000));
  long inputs = 0;
  for (; inputs < wanted && !HasFailure(); ++seed) {
    SCOPED_TRACE(numbered("KELVANE_SOAK_SEED=", static_cast<int>(seed)));
    inputs += playBout(seed);
  }
  std::cout << inputs << " inputs, up to seed " << seed - 1 << '\n';
}

}  // namespace
}  // namespace kelvane::test
