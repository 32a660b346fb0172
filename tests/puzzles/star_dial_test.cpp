/*
 * Drags the two hands of a star dial to their zones, with 100 ms after each turn, and checks when
 * the dial opens.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

TEST(StarDial, OpensOnlyWithBothHandsOnTheirSignsAndTheFirstHandHasToBeWoken) {
  RoomSession game(5);
  const auto turn = [&](const std::string& marker, const std::string& zone) {
    game.drag({game.object("lev5_puzz5." + marker).box().centre(),
               game.object("lev5_puzz5." + zone).box().centre()},
              40);
    game.run("wait 100");
  };
  game.run("tap bgClip.hit3; tap strhit");
  turn("hit3", "hit2");
  // The marker hit4 belongs on hit2 and hit3 on hit1, so after this only hit3 is missing.
  turn("hit4", "hit2");
  turn("hit3", "hit1");  // only wakes it
  EXPECT_EQ(game.view(), "star1pg");
  turn("hit3", "hit1");
  EXPECT_EQ(game.view(), "starpg");
  EXPECT_TRUE(game.reaches("thing19"));
}

}  // namespace
}  // namespace kelvane::test
