/*
 * Draws strokes across a board and checks when a finished round counts. Each stroke goes down on
 * s1, through the named parts, and up where it last was; the line it draws must be gone after the
 * release.
 */
#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

/// A stroke from the start button through the middles of the named parts of the board.
void fly(Session& game, std::initializer_list<std::string> way) {
  // Kept outside the lambda so that the release lands on the last point moved to.
  std::string at;
  const auto pointer = [&](const std::string& command, const std::string& name) {
    const Point middle = game.object("puzzlegdraw." + name).box().centre();
    at = ' ' + std::to_string(middle.x) + ' ' + std::to_string(middle.y);
    game.run(command + at);
  };
  pointer("down", "s1");
  for (const std::string& name : way) pointer("move", name);
  EXPECT_EQ(game.clip("puzzlegdraw.mc").strokes().size(), 1u);
  game.run("up" + at);
  EXPECT_TRUE(game.clip("puzzlegdraw.mc").strokes().empty());
}

/// By its corners alone, as the fastest finger would.
void flyTheRound(Session& game) {
  fly(game, {"hit3", "hit5", "hit7", "hit8", "hit10", "hit11", "hit13"});
}

TEST(BeeRound, AHedgeTakesBackTheRoundButARestDoesNot) {
  RoomSession game(7);
  game.walkTo("down ");
  fly(game, {"hit3", "hit5", "hit7", "hit8", "hit10", "hit11", "hit13", "b2"});
  game.run("wait 1200");
  EXPECT_EQ(game.view(), "s21");

  fly(game, {"hit3", "hit5"});
  // A new stroke from s1 goes on from what the first one passed; lifting the finger loses nothing.
  fly(game, {"hit1", "hit6", "hit7", "hit8", "hit10", "hit11", "hit13"});
  game.run("wait 1199");
  EXPECT_FALSE(game.isSet("opendraw"));
  game.run("wait 1");
  EXPECT_EQ(game.view(), "s20");
  EXPECT_THAT(game.items(), testing::IsEmpty());
}

TEST(BeeRound, CountsOnlyOnceThePlanHasBeenUnfolded) {
  RoomSession game(7);
  game.walkTo("bgClip.obj7");
  game.run("tap hitj3; tap hita6");
  // This round comes before the plan is opened and is not credited afterwards: the view is still
  // s21 below.
  flyTheRound(game);
  game.run("wait 1200; tap obj7; wait 1000; tap ways; tap close3; wait 1000");
  EXPECT_EQ(game.view(), "s21");

  game.adverts();
  flyTheRound(game);
  flyTheRound(game);
  // Two rounds bring one advert, and leaving before the 1200 ms are up does not lose the solve.
  game.run("tap backbtn; wait 1200");
  EXPECT_TRUE(game.reaches("object10"));
  EXPECT_EQ(game.adverts(), 1);
}

}  // namespace
}  // namespace kelvane::test
