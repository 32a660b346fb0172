/*
 * Turns cards over and checks that a wrong pair goes back after 100 ms and that the deal outlasts
 * a visit.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

TEST(MemoryGame, TurnsAWrongPairBackAndKeepsItsDealBetweenVisits) {
  RoomSession game(6);
  game.walkTo("# puzzlefmatch as");
  const auto turn = [&](int card) {
    game.run(numbered("tap puz.s", card));
    return game.clip(numbered("puz.s", card)).frame();
  };
  const int first = turn(1);
  EXPECT_EQ(turn(1), first);  // no partner of its own
  // The rest needs an unequal pair, so a match here ends the test.
  ASSERT_NE(turn(2), first);
  EXPECT_FALSE(game.reaches("puz.s3"));
  game.run("wait 99; expect stop_mc visible true; wait 1");
  game.run("expect puz.s1 frame 1; expect puz.s2 frame 1");

  // A single card left face up is turned down by leaving, yet card 1 keeps its picture.
  turn(3);
  game.run("tap backbtn; tap zoompuz; expect puz.s3 frame 1");
  EXPECT_EQ(turn(1), first);
}

}  // namespace
}  // namespace kelvane::test
