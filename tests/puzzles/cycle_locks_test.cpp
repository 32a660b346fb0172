/*
 * Taps the pieces of cycle locks and checks when a right answer is accepted. The cupboard lock is
 * tried without its clue and then with it; the sailor's box asks for its advert at a match even
 * when it will not open yet.
 */
#include <gtest/gtest.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

constexpr std::string_view toTheCupboardLock = "tap bgClip.hit2; tap hita1";
// One press takes z1 from frame 1 to 2, two take z2 to 3.
constexpr std::string_view theAnswer = "tap z1; tap z2; tap z2";

TEST(CycleLock, RefusesItsAnswerBeforeTheClueAndForgetsItsPiecesWhenLeft) {
  RoomSession game(9);
  game.run(toTheCupboardLock);
  game.run("tap z1; expect z1 frame 1; wait 300");  // not wired yet
  game.run(theAnswer);
  // The refused answer locks nothing: z2 still turns, from its last frame 3 back to 1.
  game.run("wait 1000; expect z2 frame 3; tap z2; expect z2 frame 1");
  EXPECT_FALSE(game.isSet("opendesign"));
  game.run("tap backbtn; tap hita1; expect z1 frame 1");
}

TEST(CycleLock, LocksItsPiecesOnASolveAndMovesOnAfterAMoment) {
  RoomSession game(9);
  // This visit gives the clue that the test above goes without.
  game.run("tap bgClip.hit1; tap backbtn");
  game.run(toTheCupboardLock);
  game.run("wait 300");
  game.adverts();
  game.run(theAnswer);
  EXPECT_EQ(game.adverts(), 1);
  // A solved lock ignores the tap, so z1 stays at 2, and the room moves on 300 ms after the solve.
  game.run("tap z1; expect z1 frame 2; wait 299");
  EXPECT_EQ(game.view(), "s3");
  game.run("wait 1");
  EXPECT_EQ(game.view(), "s2");
  EXPECT_TRUE(game.reaches("object1"));
}

TEST(CycleLock, TheSailorsBoxAsksForAnAdvertAtAMatchButOpensOnlyOnceThePostcardIsSeen) {
  RoomSession game(1);
  const auto dialTheSails = [&game] {
    game.run("tap bgClip.hit3; tap pzhit1");
    // Clears the count, so that the lambda returns just the adverts asked for by the presses.
    game.adverts();
    for (const auto& [piece, presses] : {std::pair{"nm1", 3}, {"nm2", 5}, {"nm3", 9}, {"nm4", 7}}) {
      for (int press = 0; press < presses; ++press) game.run(std::string("tap ") + piece);
    }
    return game.adverts();
  };
  EXPECT_EQ(dialTheSails(), 1);
  game.run("wait 1000");
  EXPECT_EQ(game.view(), "z9");

  game.run("tap backbtn");
  game.walkTo("# The sails on the postcard");
  game.run("tap bgClip.numhit3; tap backbtn");
  EXPECT_EQ(dialTheSails(), 1);
  game.run("wait 99");
  EXPECT_EQ(game.view(), "z9");
  game.run("wait 1");
  EXPECT_EQ(game.view(), "z10");
}

}  // namespace
}  // namespace kelvane::test
