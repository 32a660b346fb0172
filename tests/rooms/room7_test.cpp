/*
 * Plays room 7, where answers are hidden until their clue has been seen and uses take a set time
 * to finish. The tests bracket those times to the millisecond, and look at the same object from
 * near and far to see that both show the same state.
 */
#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Room7, TheScrewdriverStaysUntilTheLastScrewAndTheBoxOpensAfterIt) {
  constexpr int screwdriver = 5;
  RoomSession game(7);
  game.walkTo("hitobj3");
  // Read and dropped so that the check at the end counts from here.
  game.adverts();
  game.run("tap hitobj6; wait 600; tap obj5; tap hitobj3; wait 600; tap backbtn");
  game.run("expect hole4 frame 4; expect hole2 frame 1; tap bgClip.hit7");
  EXPECT_FALSE(game.reaches("hitobj3"));
  game.run("tap obj5; tap hitobj4; wait 600");
  EXPECT_THAT(game.items(), ElementsAre(screwdriver));

  // The fourth screw uses the tool up at once, but the box opens only after 600 ms.
  game.run("tap obj5; tap hitobj5");
  EXPECT_THAT(game.items(), IsEmpty());
  game.run("wait 599; expect blackbox frame 1; wait 1");
  EXPECT_TRUE(game.reaches("object9"));
  EXPECT_EQ(game.adverts(), 1);
  game.run("tap backbtn; expect blackbox frame 2");
}

// The panel rests at 343.2 when open and 1330.2 when closed. At 900 ms it has not arrived, and at
// 1000 it stands on the value itself.
TEST(Room7, ItsPanelsSlideInAndOutOverASecond) {
  RoomSession game(7);
  game.walkTo("tap bgClip.obj1");
  const double shownAt = 343.2;
  game.run("tap bgClip.obj1; wait 900");
  EXPECT_LT(game.clip("panel1_mc").y(), shownAt);
  game.run("wait 100");
  EXPECT_DOUBLE_EQ(game.clip("panel1_mc").y(), shownAt);
  game.run("tap close1; wait 900");
  EXPECT_LT(game.clip("panel1_mc").y(), 1330.2);
  game.run("wait 100");
  EXPECT_DOUBLE_EQ(game.clip("panel1_mc").y(), 1330.2);
}

TEST(Room7, NoAnswerShowsBeforeItCounts) {
  RoomSession game(7);
  game.walkTo("obj4");
  game.run("expect curtains frame 1; tap bgClip.hit9; expect curtains frame 2; tap backbtn");
  game.run("expect curtains frame 2; tap bgClip.hit6; tap hita3; expect blind frame 1");
  game.run("tap obj4; wait 1000; tap wayclues; tap close2; expect blind frame 2");

  // A second session, since the flowers and the ball must be seen before their clue is known.
  RoomSession hive(7);
  hive.walkTo("tap bgClip.obj7");
  hive.run("tap bgClip.hitj3; expect hiveflowers frame 1; tap hita6; expect hiveflowers frame 1");
  hive.run("expect puzzlegdraw.ball frame 1");
  hive.run("tap obj7; wait 1000; tap ways; tap close3; wait 1000; expect hiveflowers frame 2");
  hive.run("expect puzzlegdraw.ball frame 2");
  hive.run("tap backbtn; expect chaincups.hiveflowers frame 2");
}

TEST(Room7, TheCurtainsLeadToTheLongPaintingFromEachViewThatShowsThem) {
  for (const auto& [view, curtains] : {std::pair{"hit8", "hitc1"}, {"hit10", "hitc2"}}) {
    RoomSession game(7);
    game.run(std::string("tap bgClip.") + view + "; tap " + curtains + "; expect curtains frame 2");
    EXPECT_EQ(game.view(), "s15") << view;
  }
}

// Tried first, the chain does nothing and the fixture stays on frame 1; the cogwheel brings frame
// 2. The chain then holds the room for 1200 ms, and the view changes 300 ms after the room is
// free, at 1500 in all.
TEST(Room7, TheWinchTakesItsChainOnlyAfterItsCogwheelAndFreesTheRoomBeforeItLeads) {
  RoomSession game(7);
  game.walkTo("obj11");
  game.run("tap obj10; tap hitobj10; expect chainfix frame 1; tap obj11; tap hitobj10");
  game.run("tap backbtn; expect boxxcups.chainfix frame 2; tap hitb1");
  game.run("tap obj10; tap hitobj11; expect stop_mc visible true; wait 1199");
  game.run("expect chainfix frame 6; expect stop_mc visible true; wait 1");
  game.run("expect chainfix frame 7; expect stop_mc visible false; wait 299");
  EXPECT_EQ(game.view(), "s27");
  game.run("wait 1");
  EXPECT_EQ(game.view(), "s28");
  EXPECT_TRUE(game.reaches("object12"));
}

// Closed part of the way through, the casket is back on frame 1 and needs all its presses again.
// Once solved it stays so, and taking the key out removes it from the bar.
TEST(Room7, TheCasketStartsOverUntilItIsSolvedAndLeavesOnceItIsEmpty) {
  constexpr int sunflowerKey = 13;
  RoomSession game(7);
  game.walkTo("puz.s3");
  game.run("tap close4; wait 1000; expect loderbox frame 1; tap obj12; wait 1000");
  game.run("tap clickbox; wait 300; tap puz.s1; tap puz.s2; tap puz.s3; tap close4; wait 1000");
  game.run("expect obj12 frame 2; tap obj12; wait 1000; tap object13; tap close4");
  EXPECT_THAT(game.items(), ElementsAre(sunflowerKey));
}

}  // namespace
}  // namespace kelvane::test
