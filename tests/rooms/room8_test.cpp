/*
 * Plays the eighth room by script and checks what a straight walkthrough would not show: early
 * exits, wrong orders, return visits and ignored presses. Each test starts its own RoomSession,
 * and most let walkTo bring the room to a marked place before sending taps and waits, with expect
 * clauses checking clips in between. State builds up within a test, so its steps cannot be
 * reordered.
 */
#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

using testing::Contains;
using testing::Not;

// Item numbers as hold and items take them. The objects carry the same numbers, so the ball, 9, is
// tapped as obj9.
constexpr int fish = 1;
constexpr int pushButton = 3;
constexpr int logbook = 4;
constexpr int chart = 6;
constexpr int ball = 9;

/// Leaves the last ball on its way.
void drop(Session& game, std::initializer_list<int> holes) {
  // Hole 1 is hitobj14 and hole 7 is hitobj20. The wait comes before each throw because the ball
  // has to return from the one before: it is still away after 1000 ms and back after 2000.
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

// Only 100 ms pass between placing the button and going back, yet cati still runs from frame 2 to
// frame 8 and ph3 ends up set.
TEST(Room8, TheCatRunsOnTheNextVisitIfItsButtonIsLeftAtOnce) {
  RoomSession game(8);
  game.walkTo("# The button starts the cat");
  game.run("tap bgClip.hitj2; tap hita5");
  ASSERT_TRUE(game.player.hold(pushButton));
  game.run("tap hitobj2; wait 100; tap backbtn; expect cati frame 2; expect stop_mc visible true");
  game.run("wait 1800; expect cati frame 8; expect stop_mc visible false");
  EXPECT_TRUE(game.isSet("ph3"));
}

TEST(Room8, TheForwardWallTakesTheGlowButNotTheHeldCreature) {
  RoomSession game(8);
  game.walkTo("# Each creature goes into");
  game.run("tap obj1; tap backbtn; tap prebut");
  EXPECT_FALSE(game.object("obj1").glowing());
  // There is no second tap on obj1: use13 can be set only because the fish is still held, though
  // its glow is gone.
  game.run("tap nxtbut; tap hitj3; tap hita8; tap hitobj13");
  EXPECT_TRUE(game.isSet("use13"));
}

TEST(Room8, EachCreatureHasOnePlaceAndTheLastOpensTheDrawerFromAnywhere) {
  constexpr std::pair<int, int> placesOfCreatures[] = {{11, 5}, {12, 6},  {13, 7},  {14, 8},
                                                       {15, 9}, {16, 10}, {17, 11}, {18, 12}};
  RoomSession game(8);
  game.walkTo("# Each creature goes into");
  game.run("tap hita8");
  ASSERT_TRUE(game.player.hold(fish));
  game.run("tap hitobj5");
  EXPECT_FALSE(game.isSet("use5"));
  // A wrong place also lets go of what was held, so the fish has to be taken in hand again below.
  EXPECT_FALSE(game.room().isHeld(fish));

  for (const auto& [creature, spot] : placesOfCreatures) {
    ASSERT_TRUE(game.player.hold(creature));
    game.run(numbered("tap hitobj", spot));
  }
  ASSERT_TRUE(game.player.hold(fish));
  game.run("tap hitobj13; tap backbtn; tap backbtn; wait 300");
  EXPECT_EQ(game.view(), "s14");
  EXPECT_TRUE(game.reaches("object10"));
}

TEST(Room8, TheLogbookShowsWhatIsLeftInItAndLeavesOnceEmpty) {
  RoomSession game(8);
  game.walkTo("# The cat's signs");
  game.run("tap hita6; wait 300; tap z1; tap z1; tap z2; wait 300; tap object4; tap obj4");
  game.run("wait 500; tap book1; tap object5; tap close1; wait 500");
  game.run("expect obj4 frame 2; expect obj4 visible true");
  game.run("expect obj4.object5 visible false; expect obj4.object6 visible true");
  game.run("tap obj4; wait 500; tap object6; tap close1");
  EXPECT_THAT(game.items(), Not(Contains(logbook)));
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
  // The tap on r2 straight after r1 is lost and z5 stays on 7; repeated 200 ms later, it brings z5
  // to 5.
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
  // The wrong hole took 1 and 2 back as well, so 3 to 6 open nothing, even after the 3000 ms that
  // suffice further down.
  drop(game, {3, 4, 5, 6});
  game.run("wait 3000; expect ballpuzzle frame 2");

  // Hole 7 has no place in the order: lights 1 and 2 stay on, and 3 to 6 can follow as if it had
  // not been used.
  drop(game, {1, 2, 7});
  game.run("expect lit2 frame 2; expect lit3 frame 1");
  drop(game, {3, 4, 5, 6});
  EXPECT_THAT(game.items(), Not(Contains(ball)));
  game.run("wait 3000");
  EXPECT_TRUE(game.reaches("object8"));
  EXPECT_THAT(game.items(), Not(Contains(chart)));
}

TEST(Room8, TheBallIsSeenInTheChuteOnlyWhileItRollsBack) {
  RoomSession game(8);
  game.walkTo("# The ball goes through");
  drop(game, {1});
  game.run("wait 1000; expect obj9 visible false");
  EXPECT_LT(game.clip("hitpuzz.s1.inchute").frame(), 74);
  game.run("wait 1000; expect obj9 visible true; expect hitpuzz.s1 frame 19");
  game.run("wait 5000; expect hitpuzz.s1.inchute frame 74");
}

TEST(Room8, WithoutTheChartTheBoxOpensOnClosingAndGivesBackTheBallInFlight) {
  RoomSession game(8);
  game.walkTo("# The chart numbers");
  game.run("tap obj7; wait 500; tap boxxx");
  drop(game, {1, 2, 3, 4, 5, 6});
  // The box is closed while the sixth ball is still rolling, so the ball has to come back to the
  // player and the box has to be found open on the next look.
  game.run("expect ballpuzzle frame 2; tap close3; wait 3000; expect obj9 visible true");
  game.run("tap obj7; wait 500");
  EXPECT_TRUE(game.reaches("object8"));
}

}  // namespace
}  // namespace kelvane::test
