/*
 * Presses numbered buttons in and out of order and checks when the row counts as solved.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

void press(Session& game, std::string_view buttons) {
  for (const char button : buttons) game.run(std::string("tap puzzlenummatch.s") + button);
}

TEST(SequencePuzzle, StaysLitButShutWithoutItsClueAndStartsOverAtTheNextPress) {
  RoomSession game(6);
  game.run("tap bgClip.hit9; tap hita6; wait 300");
  press(game, "12345");
  game.run("wait 1000; expect puzzlenummatch.s5 frame 2");
  EXPECT_FALSE(game.isSet("openmatch"));
  // The refused row stays lit until this press; 300 ms later s1 and s5 are both out.
  press(game, "1");
  game.run("wait 300; expect puzzlenummatch.s1 frame 1; expect puzzlenummatch.s5 frame 1");
}

TEST(SequencePuzzle, AWrongPressStartsOverButAStepBeforeTheLightsGoOutCounts) {
  RoomSession game(6);
  game.walkTo("puzzlenummatch.s1");
  // The 7 breaks the order after 1 2, so the 3 4 5 that follow complete nothing.
  press(game, "127345");
  game.run("wait 1000");
  EXPECT_FALSE(game.isSet("openmatch"));
  press(game, "71");
  game.run("wait 300; expect puzzlenummatch.s1 frame 1");
  // The 1 counted although its light has gone out, so these four finish the order.
  press(game, "2345");
  game.run("wait 200");
  EXPECT_EQ(game.view(), "s24");
  EXPECT_FALSE(game.room().bar().has(12));
}

}  // namespace
}  // namespace kelvane::test
