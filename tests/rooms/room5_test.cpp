#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

TEST(Room5, TheLockersThatALookCloserOpensAreAmongItsViewsAhead) {
  RoomSession game(5);
  game.run("tap bgClip.hit2");
  EXPECT_THAT(game.room().viewsAhead(), Contains("puz1pg")) << game.view();
  EXPECT_THAT(game.room().viewsAhead(), Contains("lpg")) << game.view();
}

TEST(Room5, TheCarWantsBothWheelsAndOpensThoughItIsLeftAtOnce) {
  RoomSession game(5);
  game.run("tap bgClip.hit6; tap s5hit; tap roll1; tap bck_btn");
  game.run("tap bgClip.hit7; tap obj16; tap hits13; tap bck_btn");
  EXPECT_EQ(game.text("obj16.textbox"), "1");
  game.run("tap bgClip.hit5; tap s6hit; tap toy.roll2; tap bck_btn");
  EXPECT_EQ(game.text("obj16.textbox"), "2");

  // Each wheel has to be chosen anew, and an axle takes only one.
  game.run("tap bgClip.hit7; tap obj16; tap hits13; tap hits14; tap obj16; tap hits13");
  EXPECT_EQ(game.text("obj16.textbox"), "1");
  game.run("tap hits14; tap bck_btn; tap bgClip.hit7");
  EXPECT_THAT(game.items(), IsEmpty());
  EXPECT_TRUE(game.reaches("thing10"));
}

TEST(Room5, TheDrawerOpensThoughItIsLeftAtOnce) {
  RoomSession game(5);
  game.walkTo("tap bgClip.hits15");
  game.run("tap hits15; tap bck_btn; tap bgClip.hit5");
  EXPECT_TRUE(game.reaches("thing1"));
}

TEST(Room5, TheShearsLastUntilTheThirdSeamThoughThatIsLeftAtOnce) {
  constexpr int shears = 12;
  RoomSession game(5);
  game.walkTo("tap bgClip.hits3");
  EXPECT_THAT(game.items(), Contains(shears));
  game.run("tap hits3; tap bck_btn; tap bgClip.hit12");
  EXPECT_THAT(game.items(), Not(Contains(shears)));
  EXPECT_TRUE(game.reaches("thing7"));
}

TEST(Room5, TheMusicBoxPlaysOnWhileClosedWithoutHoldingUpTheRoomAndLeavesOnceItIsEmpty) {
  constexpr int musicBox = 14;
  RoomSession game(5);
  game.walkTo("tap bgClip.hits17");
  // At rest in its open panel, the box still keeps the room behind it out of reach.
  EXPECT_TRUE(game.object("wholepanel").visible());
  EXPECT_FALSE(game.reaches("hit12"));
  // Closed, the box is out of the way: nothing in the room waits for it.
  game.run("tap hits17; tap close1_mc; expect obj14 frame 4; expect wholepanel visible false");
  game.run("wait 3800; expect box1 frame 25");
  ASSERT_TRUE(game.player.reach("thing17"));
  game.run("tap thing17; tap close1_mc");
  EXPECT_THAT(game.items(), Not(Contains(musicBox)));
}

// No press leads there, so the test has to.
TEST(Room5, ItsScorePageShowsTheTotalsAndLeadsToTheTitle) {
  RoomSession game(5);
  game.room().gotoAndStop("z19");
  game.room().gotoAndStop(32);
  EXPECT_THAT(game.text("bgClip.totaltime_mc"), testing::MatchesRegex("00:0[0-9]"));
  game.run("tap rateLater; tap Again_btn");
  EXPECT_EQ(game.stage.root().label(), "playPage");
}

}  // namespace
}  // namespace kelvane::test
