// What has to hold in each of the nine rooms.

#include <gtest/gtest.h>

#include "tests/player/finger.h"
#include "tests/player/monkey.h"
#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

using EveryRoom = testing::TestWithParam<int>;

TEST_P(EveryRoom, WalkthroughLeadsFromTheTitleToTheEndScreen) {
  Session game;
  game.runFile(numbered("room", GetParam()) + ".play");
  EXPECT_EQ(game.stage.root().label(), GetParam() == 9 ? "scorepage" : "escapepage");
}

TEST_P(EveryRoom, CanBeFinishedAfterRandomPlay) {
  // Short bouts and long ones, from aimless to nearly purposeful.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(numbered("seed ", static_cast<int>(seed)));
    RoomSession game(GetParam(), seed);
    Monkey(game.player, seed, 0.1 + 0.2 * (seed % 4)).playInRoom(static_cast<int>(seed) * 150);
    ASSERT_TRUE(game.player.finish()) << game.player.whereabouts();
  }
}

TEST_P(EveryRoom, EveryTargetFitsAFingerAndKeepsClearOfTheBanner) {
  constexpr Rect banner{400, 670, 480, 50};
  RoomSession game(GetParam());
  std::set<std::string> seen;
  game.player.playUntil([&] {
    const HitMap map(game.stage.root());
    for (const Object* target : map.targets()) {
      const std::string name = target->path() + numbered(" on frame ", game.room().frame());
      if (!seen.insert(name).second) continue;
      EXPECT_TRUE(fitsAFinger(map, *target)) << name;
      EXPECT_FALSE(banner.contains(*map.pointOn(*target))) << name;
    }
    return false;
  });
  EXPECT_FALSE(game.player.room()) << game.player.whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom, testing::Range(1, 10),
                         [](const auto& each) { return numbered("room", each.param); });

}  // namespace
}  // namespace kelvane::test
