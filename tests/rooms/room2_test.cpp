/*
 * Plays room 2 where a press meets a step back that is already under way, and where a drag has to
 * follow a path. A use that was begun must still count after its view is left, and a drag that
 * fails must leave its puzzle as it was.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

// Going on to finish the room shows that the early step back left nothing stuck behind the flag.
TEST(Room2, AUseCompletesThoughAStepBackWasOnItsWay) {
  for (const auto& [spot, flag] : {std::pair{"sofa_mc.hit", "ph17"}, std::pair{"drw2.hit", "ph22"},
                                   std::pair{"door_mc.hit", "ph20"}}) {
    SCOPED_TRACE(spot);
    RoomSession game(2);
    game.walkTo(spot);
    game.run(std::string("tap back_btn; tap ") + spot + "; wait 1000");
    EXPECT_TRUE(game.isSet(flag));
    EXPECT_TRUE(game.player.finish()) << game.player.whereabouts();
  }
}

TEST(Room2, TheDoorKeyEndsTheRoomThoughTheViewIsLeft) {
  RoomSession game(2);
  game.walkTo("key_hit");
  game.run("tap back_btn; tap key_hit; wait 1400");
  EXPECT_EQ(game.stage.root().label(), "escapepage");
}

// The three failed routes share one game, so the dial must be back at 0 after each. The route that
// counts runs clockwise from top through right and bottom to left.
TEST(Room2, ADialSpringsBackUnlessItFollowsItsArrowToTheEnd) {
  RoomSession game(2);
  game.walkTo("# The left dial");
  const Point top{390, 384}, right{450, 444}, bottom{390, 504}, left{330, 444};
  for (const std::vector<Point>& route : std::vector<std::vector<Point>>{
           {top, right, bottom},                       // too short
           {top, left, bottom, right},                 // the wrong way round
           {top, right, top, right, bottom, left}}) {  // back to the start on the way
    game.drag(route, 40);
    EXPECT_EQ(game.clip("s1_mc").rotation(), 0);
  }
  // The knob takes the finger out to the track on its plate, where its pointer runs.
  game.drag({{390, 338}, {496, 444}, {390, 550}, {284, 444}}, 40);
  EXPECT_NE(game.clip("s1_mc").rotation(), 0);
}

TEST(Room2, TheWheelTurnsOnce) {
  RoomSession game(2);
  game.walkTo("hit_ki");
  EXPECT_FALSE(game.reaches("back_btn"));
  game.run("tap hit_ki; tap back_btn; wait 100; expect wheel_mc frame 60");
  EXPECT_TRUE(game.reaches("back_btn"));
}

// The ball is hidden while the finger carries it. The last move comes after the release, so it
// must not bring the ball to its hole.
TEST(Room2, TheBallReturnsWhenItIsLetGoBesideItsHole) {
  RoomSession game(2);
  game.walkTo("down 330 200");
  game.run("down 330 200; move 360 220; expect b_ball visible false; up 360 220");
  game.run("expect b_ball visible true; move 740 380");
  EXPECT_FALSE(game.isSet("ph4"));
}

}  // namespace
}  // namespace kelvane::test
