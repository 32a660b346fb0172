/*
 * Turns gem wheels by their buttons and checks presses during a turn, the trading of gems and the
 * need for the clue.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

void turn(Session& game, std::string_view buttons) {
  for (const char button : buttons) game.run(std::string("tap r") + button + "; wait 1000");
}

TEST(GemWheels, IgnorePressesDuringATurnAndThenTradeTheGemsThatMeet) {
  RoomSession game(6);
  game.run("tap bgClip.hit6; tap hita2; tap r2; wait 500; tap r2; tap r3; wait 2000");
  // One step of 60 degrees: the second r2 and the r3, pressed 500 ms into the turn, left no mark.
  EXPECT_NEAR(game.object("puzzlefrotation.puzz1").rotation(), -60, 0.001);
  EXPECT_NEAR(game.object("puzzlefrotation.puzz2").rotation(), 0, 0.001);
  game.run("expect puzz1.s6 frame 3; expect puzz2.s3 frame 1");
}

TEST(GemWheels, CountOnlyOnceTheFanHasBeenSpread) {
  RoomSession game(6);
  game.walkTo("# The fan");
  game.run("tap bgClip.hit6; tap hita2");
  // The right presses solve nothing before the fan is spread; the same seven do so later.
  turn(game, "1231441");
  game.run("wait 1000; tap backbtn; tap hita2");
  game.run("tap obj4; wait 1000; tap clues; tap close2; wait 1000");
  turn(game, "1231441");
  // The helper has already waited 1000 ms after the last press, so the flag comes at 1300.
  game.run("wait 299");
  EXPECT_FALSE(game.isSet("openrotate"));
  game.run("wait 1");
  EXPECT_TRUE(game.reaches("object6"));
  EXPECT_FALSE(game.room().bar().has(4));
}

}  // namespace
}  // namespace kelvane::test
