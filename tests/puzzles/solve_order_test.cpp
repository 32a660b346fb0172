// When each kind of puzzle asks for its advert in the course of its solve.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

/// What the room shows at the moment of an advert: whether the puzzle has set its flag yet, and
/// whether it is still there or has moved the room on.
struct Moment {
  bool flagSet;
  bool shown;
  auto operator<=>(const Moment&) const = default;
};

constexpr Moment atTheMatch{.flagSet = false, .shown = true};
constexpr Moment beforeTheMove{.flagSet = true, .shown = true};
constexpr Moment afterTheMove{.flagSet = true, .shown = false};

struct Solve {
  int room;
  std::string_view puzzle;
  std::string_view flag;
  std::set<Moment> adverts;
};

// One of each kind, and each puzzle that has an order of its own.
const Solve solves[] = {
    {1, "puzzle1", "a7", {atTheMatch}},
    {1, "puzzle2", "a6", {afterTheMove}},
    {2, "lev2_puz1", "ph3", {atTheMatch}},
    {2, "lev2_puz3", "ph9", {afterTheMove}},
    {4, "pazz1", "pr1", {afterTheMove}},
    {4, "puzz3", "pr3", {beforeTheMove}},  // its own second frame is where it moves on to
    {4, "puzz4", "pr4", {afterTheMove}},
    {4, "clockfn", "open27", {}},
    {5, "lev5_puz3", "pr3", {atTheMatch}},
    {5, "lev5_puzz4", "pr4", {beforeTheMove}},
    {5, "lev5_puzz5", "open35", {atTheMatch}},
    {6, "puzzlefrotation", "openrotate", {afterTheMove}},
    {6, "puzzlefmatch", "openboxx", {atTheMatch}},
    {6, "puzzlenummatch", "openmatch", {atTheMatch}},
    {7, "puzzlegcount", "openkey", {atTheMatch, afterTheMove}},
    {7, "puzzlegdraw", "opendraw", {afterTheMove}},
    {8, "puzzlehclick", "opencross", {atTheMatch}},
    {9, "puzzlei1", "opendesign", {atTheMatch}},
    {9, "puzzleiswap", "openswap", {atTheMatch}},
    {9, "puzzleiarray", "openarray", {atTheMatch}},
};

TEST(SolveOrder, EachPuzzleAsksForItsAdvertAtItsOwnMomentOfTheSolve) {
  for (const Solve& solve : solves) {
    SCOPED_TRACE(solve.puzzle);
    RoomSession game(solve.room);
    const std::string puzzle = "bgClip." + std::string(solve.puzzle);
    std::set<Moment> seen;
    game.host.watchTrace([&](std::string_view line) {
      if (!line.starts_with("ads: isInterstitialReady") || !game.player.room()) return;
      seen.insert({.flagSet = game.isSet(solve.flag), .shown = game.exists(puzzle)});
    });
    game.walkTo({});
    game.host.watchTrace({});

    for (const Moment& expected : solve.adverts) EXPECT_TRUE(seen.contains(expected));
    // Other steps of the room ask too, but not while the puzzle is there.
    for (const Moment& moment : seen) {
      EXPECT_TRUE(!moment.shown || solve.adverts.contains(moment))
          << "an advert with the flag " << (moment.flagSet ? "set" : "unset")
          << " and the puzzle shown";
    }
  }
}

}  // namespace
}  // namespace kelvane::test
