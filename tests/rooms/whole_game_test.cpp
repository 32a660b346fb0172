/*
 * Plays all nine rooms in turn, once to check that results survive a restart and once to collect
 * the puzzle classes met on the way.
 */
#include <gtest/gtest.h>

#include "puzzles/puzzle.h"
#include "tests/player/room_session.h"
#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

TEST(WholeGame, LeadsBackToTheTitleAndKeepsNineScoresAndTimesOverARestart) {
  const TempFolder data;
  std::string total;
  {
    // The block ends this session before the second one opens, so the second can only know what
    // the folder holds.
    Session first({.data = data.path()});
    first.runFile("game.play", "# The overall score");
    total = first.text("totalscore_mc") + " in " + first.text("totaltime_mc");
    first.runFile("game.play", {}, "# The overall score");
    EXPECT_EQ(first.stage.root().label(), "playPage");
  }

  Session second({.data = data.path()});
  const StoredValues record = second.host.loadStore("Kelvane");
  for (int room = 1; room <= 9; ++room) {
    EXPECT_TRUE(record.contains(numbered("gameScore", room))) << room;
    EXPECT_TRUE(record.contains(numbered("timeCount", room))) << room;
  }
  // The first result stands, so a slower second escape changes no total.
  Player player(second);
  player.enter(9);
  ASSERT_TRUE(player.finish());
  EXPECT_EQ(second.text("totalscore_mc") + " in " + second.text("totaltime_mc"), total);
}

void notePuzzles(const Clip& clip, int room, std::set<std::string>& met) {
  // The emplace succeeds once per class name, so a puzzle met again is not checked again.
  if (dynamic_cast<const puzzles::Puzzle*>(&clip) && met.emplace(clip.className()).second) {
    EXPECT_TRUE(trickFor(clip, room)) << "nobody can solve " << clip.className();
  }
  for (const auto& child : clip.children()) {
    if (child->asClip()) notePuzzles(*child->asClip(), room, met);
  }
}

TEST(WholeGame, AllItsPuzzlesLieOnTheWayOutAndHaveASolver) {
  std::set<std::string> met;
  for (int room = 1; room <= 9; ++room) {
    RoomSession game(room);
    // The condition is never true: it serves to look at the room each time playUntil asks, while
    // the player goes on to the end.
    game.player.playUntil([&] {
      notePuzzles(game.room(), room, met);
      return false;
    });
    EXPECT_FALSE(game.player.room()) << game.player.whereabouts();
  }
  EXPECT_EQ(met.size(), 47u);
}

}  // namespace
}  // namespace kelvane::test
