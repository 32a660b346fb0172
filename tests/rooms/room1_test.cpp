/*
 * Plays room 1 for the places where timing or order could go wrong: views left early, items held
 * after a miss, and things that must not show before they count. The tests either start from the
 * opening view or use walkTo to come to a step of the walkthrough, and then make the presses
 * themselves.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

TEST(Room1, TheLockerCannotBeLeftBeforeTheCrankHasFallen) {
  RoomSession game(1);
  game.run("tap bgClip.hit2");
  EXPECT_FALSE(game.reaches("stobj1"));
  game.run("tap backbtn");
  game.walkTo("lockerHit");
  game.run("tap lockerHit");
  EXPECT_FALSE(game.reaches("backbtn"));
  // The way back is withheld until the crank has come down, which takes 1250 ms.
  game.run("wait 1250; tap backbtn");
  EXPECT_TRUE(game.object("firstdoorlock_mc").shown());
  game.run("tap bgClip.hit2; tap stobj1; tap backbtn");
  EXPECT_FALSE(game.object("firstdoorlock_mc").shown());
}

TEST(Room1, TheCupboardOpensEvenIfItIsLeftAtOnce) {
  RoomSession game(1);
  game.walkTo("cubHit");
  game.run("tap cubHit; tap backbtn; expect firstcuboard_mc frame 2; tap bgClip.hit2");
  EXPECT_TRUE(game.reaches("handle_hit"));
}

// The miss puts out the glow but not the hold: the locker takes the hook later without another tap
// on obj5.
TEST(Room1, AnItemStaysHeldAfterAMiss) {
  RoomSession game(1);
  game.walkTo("# The hook slides");
  game.run("tap obj5; tap bgClip.hit2; tap cubHit");
  EXPECT_FALSE(game.object("obj5").glowing());
  game.run("tap backbtn; tap bgClip.hit1; tap lockerHit; wait 1250");
  EXPECT_TRUE(game.isSet("a1"));
}

TEST(Room1, TheWallTilesAreCoveredUntilTheyCount) {
  RoomSession game(1);
  EXPECT_TRUE(game.object("wallcurtain_mc").shown());
  game.run("tap bgClip.hit7");
  EXPECT_FALSE(game.object("wallcurtain_mc").shown());
}

TEST(Room1, ShellsStayWhereTheyAreLeftOrLandOnTheDishAndFreezeOnceTheKeyIsTaken) {
  RoomSession game(1);
  game.run("tap bgClip.hit6; tap bucketHit2");
  EXPECT_FALSE(game.reaches("stobj2"));
  const Object& shell = game.object("m1");
  // The position is copied because shell refers to the live object, which the drags move.
  const Point start = shell.position();
  game.drag({{312, 274}, {212, 274}});
  EXPECT_NEAR(shell.x(), start.x - 100, 0.01);
  // The place on the dish is fixed, so it is checked by its own coordinates and not as an offset
  // from the start.
  game.drag({{212, 274}, {212, 20}, {400, 300}});
  EXPECT_NEAR(shell.x(), 14.65, 0.01);
  EXPECT_NEAR(shell.y(), -51.35, 0.01);

  game.run("tap stobj2");
  EXPECT_FALSE(game.reaches("m2"));
  // From across the room, the one shell dragged off lies on the dish and the rest in the pail.
  game.run("tap backbtn");
  game.run("expect pailkey_mc.sh1 frame 2; expect pailkey_mc.sh2 frame 1");
  game.run("expect pailkey_mc.sh3 frame 1; expect pailkey_mc.sh4 frame 1");
  game.run("tap bgClip.hit6; expect pailkey_mc.sh1 frame 2");
  EXPECT_FALSE(game.reaches("bucketHit2"));
}

// One millisecond before the end the door's view still stands, with the inventory box hidden.
TEST(Room1, TheEndScreenComesASecondAfterTheKeyTurns) {
  RoomSession game(1);
  game.walkTo("doorHit1");
  game.run("tap doorHit1; wait 999");
  EXPECT_EQ(game.view(), "z13");
  EXPECT_FALSE(game.object("inventorybox1").shown());
  game.run("wait 1; expect . label \"escapepage\"");
}

}  // namespace
}  // namespace kelvane::test
