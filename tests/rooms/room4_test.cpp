/*
 * Plays room 4, where several things run at the same time: a scan goes on while its view is left
 * or another item is used, and the door depends on both the keys and the winch. The tests check
 * that lamps, cords and the back button agree with the state of the room afterwards.
 */
#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

using testing::ElementsAre;

TEST(Room4, TheRedButtonWaitsForItsSwitchAndTheSafeTakesTheMugShot) {
  RoomSession game(4);
  game.run("tap buttonhit; expect redbox frame 1");
  game.walkTo("# The wastebasket");
  EXPECT_THAT(game.items(), ElementsAre(5));
  // Pressed, the button keeps its cord lit: the power has not gone.
  game.run("expect redcord frame 3; tap bck_btn; expect redcord frame 3");
}

TEST(Room4, TheScannerAndTheSmokedGlassFinishWhenTheirViewIsLeftAtOnce) {
  RoomSession game(4);
  game.walkTo("tap bgClip.hits6");
  game.run("tap hits6; tap bck_btn; expect penglass.pen frame 2");
  game.run("tap bgClip.hit8; tap g2hit; wait 1500; tap thing7; tap obj7; wait 500");
  game.run("tap hity1; tap thing10; tap close2_mc; wait 500");
  game.run("tap obj10; tap hits7; tap bck_btn; tap bgClip.hit8; tap g2hit; wait 100");
  EXPECT_TRUE(game.reaches("wall.p1"));
  EXPECT_TRUE(game.reaches("bck_btn"));
  // The uncovered keys leave the scanner as it was: with the print, accepted.
  game.run("expect penglass.fingertip frame 3; expect penglass.fingertip.scan1 frame 30");
}

// The silver key is used while the scan still withholds the back button. The assertion in the
// middle makes sure of that overlap, without which the last check would prove nothing.
TEST(Room4, TheBackButtonReturnsWhenTheSilverKeyIsUsedDuringTheScan) {
  RoomSession game(4);
  game.walkTo("tap bgClip.hits6");
  game.run("tap hits6; wait 200; tap thing7; tap obj7; wait 300");
  game.run("tap hity1; tap thing10; tap close2_mc; tap obj10; tap hits7");
  ASSERT_FALSE(game.object("bck_btn").shown());
  game.run("wait 1500");
  EXPECT_TRUE(game.reaches("bck_btn"));
}

TEST(Room4, TheSolvedKeysStayLitButTheDoorAlsoWantsItsWinch) {
  RoomSession game(4);
  game.walkTo("# The four chips");
  // Frame 2 is a lit key, and the list gathers the numbers of those that are lit.
  std::vector<int> lit;
  for (int key = 1; key <= 11; ++key) {
    if (game.clip(numbered("wall.p", key)).frame() == 2) lit.push_back(key);
  }
  EXPECT_THAT(lit, ElementsAre(3, 5, 7, 10, 11));

  // The door is tried with the keys solved but the winch lamp still on frame 1, so the view does
  // not change.
  game.run("tap bgClip.hit8; tap ghhit; tap jhit; wait 3000");
  EXPECT_EQ(game.view(), "glasspg");
  game.run("expect keyslamp frame 2; expect winchlamp frame 1");
}

}  // namespace
}  // namespace kelvane::test
