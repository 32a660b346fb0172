// What has to hold in each of the nine rooms.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "puzzles/puzzle.h"
#include "rooms/rooms.h"
#include "tests/player/finger.h"
#include "tests/player/monkey.h"
#include "tests/player/room_session.h"
#include "tools/driver/headless_host.h"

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

/// The clips that show what time or chance makes of them: those that play, and the puzzles, which
/// may begin from chance each time they are shown.
void findLively(const Clip& clip, std::vector<Object*>& lively) {
  for (const auto& child : clip.children()) {
    const Clip* inner = child->asClip();
    if (!child->visible() || !inner) continue;
    if (inner->playing() || dynamic_cast<const puzzles::Puzzle*>(inner)) {
      lively.push_back(child.get());
    } else {
      findLively(*inner, lively);
    }
  }
}

/// What the room's children show, by name, but for the bar, which lasts from view to view, the
/// glow of what is held, and what is lively.
std::map<std::string, DisplayList> shownByChild(Room& room) {
  std::vector<Object*> lively;
  findLively(room, lively);
  for (Object* each : lively) each->hide();

  const Variant::Names& names = room.plan().variant.names;
  const std::set<std::string_view> bar = {names.bar, "next_inv", "prev_inv", names.nextBlocker,
                                          names.prevBlocker};
  std::map<std::string, DisplayList> shown;
  int unnamed = 0;
  for (const auto& child : room.children()) {
    if (bar.contains(child->name())) continue;
    const std::string name(child->name());
    DisplayList& list = shown[name.empty() ? numbered("#", ++unnamed) : name];
    for (DrawItem& item : makeDisplayList(*child)) {
      if (!item.halo) list.push_back(std::move(item));
    }
  }
  for (Object* each : lively) each->show();
  return shown;
}

/// The names of the children that show differently.
std::string differences(Room& one, Room& other) {
  std::map<std::string, DisplayList> shown = shownByChild(one);
  std::string differ;
  for (auto& [name, list] : shownByChild(other)) {
    if (std::exchange(shown[name], {}) != list) differ += name + " ";
  }
  for (auto& [name, list] : shown) {
    if (!list.empty()) differ += name + " ";
  }
  return differ;
}

TEST_P(EveryRoom, ALikenessShowsTheViewThatComesAsTheRoomDoes) {
  RoomSession game(GetParam());
  HeadlessHost quiet;
  std::unique_ptr<Stage> stage;
  int steps = -1;
  std::string_view label;
  int compared = 0;
  game.player.playUntil([&] {
    Room& room = game.room();
    if (stage && room.label() != label && room.stepsDone() == steps) {
      auto& likeness = dynamic_cast<Room&>(stage->root());
      likeness.showView(room.label());
      EXPECT_EQ(differences(likeness, room), "") << "from " << label << " to " << room.label();
      ++compared;
    }
    stage = std::make_unique<Stage>(quiet, game.books);
    stage->setRoot(makeLikeness(room), room.symbol());
    steps = room.stepsDone();
    label = room.label();
    return false;
  });
  EXPECT_FALSE(game.player.room()) << game.player.whereabouts();
  EXPECT_GT(compared, 10);
  EXPECT_TRUE(quiet.faults().empty());
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom, testing::Range(1, 10),
                         [](const auto& each) { return numbered("room", each.param); });

}  // namespace
}  // namespace kelvane::test
