/*
 * Plays room 3 around the daggers, which share one icon with a count on it, and around uses whose
 * view is left at once. Those uses have to set their flags, and the door has to end the room,
 * whichever view is showing by then.
 */
#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

TEST(Room3, DaggersShareAnIconAndWaitUntilAllAreFound) {
  RoomSession game(3);
  game.walkTo("# The jack-in-the-box");
  EXPECT_EQ(game.text("obj1.txt"), "2");
  EXPECT_THAT(game.items(), testing::ElementsAre(1, 2, 10, 12, 8, 6));
  game.run("tap bgClip.hit11; tap obj1; tap not1; expect not1 frame 1");
}

// No tap on obj1 comes between the slots, so the press on not3 has nothing to place.
TEST(Room3, EachDaggerIsChosenAnewAndAFilledSlotTakesNoSecond) {
  RoomSession game(3);
  game.walkTo("tap bgClip.not2");
  game.run("tap not1; tap not2; tap not3; expect not3 frame 1");
  EXPECT_EQ(game.text("obj1.txt"), "2");
}

TEST(Room3, AUseCompletesThoughItsViewIsLeftAtOnce) {
  const std::pair<std::string, std::string> uses[] = {
      {"tap bgClip.obj9", "ph2"},
      {"tap bgClip.not4", "ph11"},
      {"tap bgClip.w4", "ph20"},
      {"tap bgClip.nock_mc", "ph30"},
  };
  for (const auto& [press, flag] : uses) {
    SCOPED_TRACE(flag);
    RoomSession game(3);
    game.walkTo(press);
    game.run("tap back_btn; " + press);
    // This use is seen through only after its view is entered again.
    if (flag == "ph2") game.run("tap bgClip.hit1");
    game.run("wait 400");
    EXPECT_TRUE(game.isSet(flag));
    EXPECT_TRUE(game.player.finish());
  }
}

TEST(Room3, TheDoorEndsTheRoomThoughItsViewIsLeft) {
  // The view is left at once, and then 350 ms into the wait.
  for (const char* pause : {"wait 0", "wait 350"}) {
    RoomSession game(3);
    game.walkTo("wait 1200");
    game.run(pause);
    game.run("tap back_btn; wait 1200; expect . label \"escapepage\"");
  }
}

}  // namespace
}  // namespace kelvane::test
