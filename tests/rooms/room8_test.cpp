#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr int chart = 6;
constexpr int ball = 9;

/// Leaves the last ball on its way.
void drop(Session& game, std::initializer_list<int> holes) {
  for (const int hole : holes) game.run(numbered("wait 2000; tap obj9; tap hitobj", hole + 13));
}

TEST(Room8, TheDiscCanGoInFromTheViewOfTheWholeDesk) {
  RoomSession game(8);
  game.walkTo("# With the disc");
  game.run("tap bgClip.hit3; tap cdclick; tap obj2; tap hitobj1; expect stop_mc visible true");
  game.run("wait 900; expect cpu frame 6; expect monitor frame 2; tap bdclick");
  EXPECT_EQ(game.view(), "s8");
  game.run("tap backbtn; tap backbtn; tap nxtbut; tap hitj1; expect ballcupp.sonarpower frame 2");
}

TEST(Room8, TheWinchCanBeCrankedFromTheViewOfTheHatch) {
  RoomSession game(8);
  game.walkTo("# The gear goes in");
  game.run("tap backbtn; tap obj8; tap hitobj4; tap gear1; wait 300; expect escapeway frame 2");
  game.run("wait 600");
  EXPECT_EQ(game.stage.root().label(), "escapepage");
}

TEST(Room8, TheEchoesTakeNoPressWhileOneTurnsAndCountOnlyOnceTheMonitorHasShownThem) {
  RoomSession game(8);
  game.run("tap nxtbut; tap hitj1; expect ballcupp.sonarpower frame 1");
  game.run("tap hita2; wait 300; expect echoes.sonarpower frame 1");
  game.run("tap r1; tap r2; wait 200; expect z1 frame 1; expect z5 frame 7");
  game.run("tap r2; wait 200; tap r3; wait 1000; expect z5 frame 5; expect z12 frame 12");
  EXPECT_FALSE(game.isSet("opencross"));
  game.run("tap r1; wait 200; expect z1 frame 3; expect z2 frame 4; expect z3 frame 1");
}

TEST(Room8, AHoleOutOfOrderStartsTheBoxOverAndASpareOneDoesNot) {
  RoomSession game(8);
  game.walkTo("# The ball goes through");
  drop(game, {1, 2});
  game.run("expect lit1 frame 2; expect lit2 frame 2; expect lit3 frame 1");
  drop(game, {4});
  game.run("expect obj9 visible false; wait 2000; expect obj9 visible true");
  game.run("expect hitpuzz.s4 frame 50; expect hitpuzz.s1 frame 1; expect lit1 frame 1");
  drop(game, {3, 4, 5, 6});
  game.run("wait 3000; expect ballpuzzle frame 2");

  drop(game, {1, 2, 7});
  game.run("expect lit2 frame 2; expect lit3 frame 1");
  drop(game, {3, 4, 5, 6});
  EXPECT_THAT(game.items(), Not(Contains(ball)));
  game.run("wait 3000");
  EXPECT_TRUE(game.reaches("object8"));
  EXPECT_THAT(game.items(), Not(Contains(chart)));
}

TEST(Room8, WithoutTheChartTheBoxOpensOnClosingAndGivesBackTheBallInFlight) {
  RoomSession game(8);
  game.walkTo("# The chart numbers");
  game.run("tap obj7; wait 500; tap boxxx");
  drop(game, {1, 2, 3, 4, 5, 6});
  game.run("expect ballpuzzle frame 2; tap close3; wait 3000; expect obj9 visible true");
  game.run("tap obj7; wait 500");
  EXPECT_TRUE(game.reaches("object8"));
}

}  // namespace
}  // namespace kelvane::test
