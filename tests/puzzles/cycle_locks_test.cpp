#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

constexpr std::string_view toTheCupboardLock = "tap bgClip.hit2; tap hita1";
constexpr std::string_view theAnswer = "tap z1; tap z2; tap z2";

TEST(CycleLock, RefusesItsAnswerBeforeTheClueAndForgetsItsPiecesWhenLeft) {
  RoomSession game(9);
  game.run(toTheCupboardLock);
  game.run("tap z1; expect z1 frame 1; wait 300");  // not wired yet
  game.run(theAnswer);
  game.run("wait 1000; expect z2 frame 3; tap z2; expect z2 frame 1");
  EXPECT_FALSE(game.isSet("opendesign"));
  game.run("tap backbtn; tap hita1; expect z1 frame 1");
}

TEST(CycleLock, LocksItsPiecesOnASolveAndMovesOnAfterAMoment) {
  RoomSession game(9);
  game.run("tap bgClip.hit1; tap backbtn");
  game.run(toTheCupboardLock);
  game.run("wait 300");
  game.adverts();
  game.run(theAnswer);
  EXPECT_EQ(game.adverts(), 1);
  game.run("tap z1; expect z1 frame 2; wait 299");
  EXPECT_EQ(game.view(), "s3");
  game.run("wait 1");
  EXPECT_EQ(game.view(), "s2");
  EXPECT_TRUE(game.reaches("object1"));
}

}  // namespace
}  // namespace kelvane::test
