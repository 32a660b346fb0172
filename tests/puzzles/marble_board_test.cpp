/*
 * Drags marbles along named places of the board and checks that a marble counts only when it has
 * passed its cells and is let go in its hole.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

void roll(Session& game, std::vector<std::string> places, double step = 40) {
  std::vector<Point> route;
  for (const std::string& place : places)
    route.push_back(game.object("lev5_puzz6." + place).box().centre());
  game.drag(route, step);
}

TEST(MarbleBoard, AMarbleHasToPassItsCellsAndBeLeftInItsHole) {
  RoomSession game(5);
  game.run("tap bgClip.hit10");
  // Ends in a hole but misses cells on the way, so o3 stays unset.
  roll(game, {"p9", "p5", "whole3"});
  game.run("wait 300");
  EXPECT_FALSE(game.isSet("o3"));
  // The opposite case: let go short of the hole.
  roll(game, {"p9", "p10"});
  game.run("wait 300; expect lev5_puzz6.p3 frame 1");
  EXPECT_FALSE(game.isSet("o3"));

  // A flick, with no position between the corners of the groove.
  roll(game, {"p1", "p4", "p5", "whole"}, 1000);
  EXPECT_TRUE(game.isSet("o1"));
  // The flag is set at once, while hit1 shows only 300 ms later.
  game.run("expect lev5_puzz6.p3 frame 2; expect lev5_puzz6.hit1 visible false");
  game.run("wait 300; expect lev5_puzz6.hit1 visible true");
}

TEST(MarbleBoard, AMarbleStaysHomeThoughTheBoardIsLeftAtOnce) {
  RoomSession game(5);
  game.run("tap bgClip.hit10");
  roll(game, {"p2", "p6", "p7", "whole2"});
  // Leaves within those 300 ms; the marble must still be home, both outside and on return, and no
  // longer be a target.
  game.run("tap bck_btn; expect marbles.hit2 visible true; expect marbles.hit1 visible false");
  game.run("tap bgClip.hit10; expect lev5_puzz6.hit2 visible true");
  EXPECT_FALSE(game.object("lev5_puzz6.p2").isTarget());
}

}  // namespace
}  // namespace kelvane::test
