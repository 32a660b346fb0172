/*
 * Types on a digit keypad and an eleven-key pad and checks the clue, the order of digits and the
 * exact set of lit keys.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

void type(Session& game, std::string_view digits) {
  for (const char digit : digits) game.run(std::string("tap handglass.n") + digit);
  game.run("tap r1");
}

TEST(DigitKeypad, TakesFourDigitsAndRefusesItsCodeBeforeTheClue) {
  RoomSession game(4);
  game.run("tap bgClip.hit8; tap g3hit; wait 100");
  type(game, "11259");
  EXPECT_EQ(game.text("num_text"), "1125");
  // Two presses put n1 out again, and 9, the fifth digit, is neither written nor lit.
  game.run("expect n1 frame 1; expect n5 frame 2; expect n9 frame 1");
  game.run("tap clear_mc; expect n5 frame 1");
  type(game, "374");
  EXPECT_FALSE(game.isSet("pr3"));
}

TEST(DigitKeypad, WantsItsDigitsInOrderAndKeepsTheHammerUntilItIsTaken) {
  RoomSession game(4);
  game.walkTo("tap bgClip.n3");
  // The right digits in the wrong order.
  type(game, "347");
  EXPECT_FALSE(game.isSet("pr3"));
  game.run("tap clear_mc");
  game.adverts();
  type(game, "374");
  EXPECT_EQ(game.adverts(), 1);
  game.run("tap bck_btn; tap bgClip.hit8; tap g3hit; wait 100");
  EXPECT_TRUE(game.reaches("thing6"));
}

TEST(ElevenKeys, OpenWhenJustTheFiveAreLit) {
  RoomSession game(4);
  game.walkTo("tap bgClip.p3");
  // After the clear six keys are lit, one too many; the second press on p1 puts it out and leaves
  // 3, 5, 7, 10 and 11.
  game.run("tap p2; tap clear1_mc; tap p1; tap p11; tap p10; tap p7; tap p5; tap p3");
  EXPECT_EQ(game.view(), "penpg");
  game.run("tap p1");
  EXPECT_EQ(game.view(), "gamepg");
}

}  // namespace
}  // namespace kelvane::test
