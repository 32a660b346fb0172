/*
 * Drags the tip of a clock hand past given hours and checks which routes open the clock. A fresh
 * session serves each case, so no turn carries over into the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

/// Leads the tip past these hours, with no position in between.
void turn(Session& game, const std::vector<double>& hours) {
  const Point pivot = game.object("big").toStage().map(Point{});
  std::vector<Point> route = {game.object("r1hit").box().centre()};
  for (const double hour : hours) {
    // Thirty degrees an hour from the top: hour 3 is 90 degrees, straight to the right of the
    // pivot.
    const double angle = hour * 30 * radiansPerDegree;
    route.push_back({pivot.x + 170 * std::sin(angle), pivot.y - 170 * std::cos(angle)});
  }
  // No two hours lie more than 340 apart, so a step of 1000 adds no points between them.
  game.drag(route, 1000);
}

TEST(ClockDial, OpensByTheRouteThatItShowsAndNoOther) {
  // Two of the refused routes also end at 7, so the end position alone is not enough.
  const struct {
    const char* name;
    std::vector<std::vector<double>> turns;
    bool opens;
  } cases[] = {
      {"a finger that jumps over three", {{1, 5, 7}}, true},
      {"in two turns", {{4}, {7}}, true},
      {"a little too far, and back", {{4, 8, 7}}, true},
      {"stopping short", {{4, 6}}, false},
      {"against the arrow", {{9, 7}}, false},
      {"into the red, and back", {{4, 8, 9.5, 7}}, false},
  };
  for (const auto& each : cases) {
    RoomSession game(4);
    game.run("tap bgClip.hit4");
    for (const std::vector<double>& hours : each.turns) turn(game, hours);
    game.run("wait 100");
    EXPECT_EQ(game.view(), each.opens ? "colorpg" : "clkpg") << each.name;
  }
}

}  // namespace
}  // namespace kelvane::test
