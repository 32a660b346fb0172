/*
 * Drags two dials round and pulls a ball to its place with a held item, each trick registered
 * under the name of a clip.
 */
#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

void turnTheDials(Player& player, const Ref<Clip>& dials) {
  for (const int hand : {1, 2}) {
    if (!dials) return;
    const Point pivot = dials->child(numbered("s", hand) + "_mc").toStage().map(Point{0, 0});
    const double reach = 60;
    // The two dials turn opposite ways through three quarters of a circle: hand 1 goes top, right,
    // bottom, left, and hand 2 goes top, left, bottom, right.
    const double side = hand == 1 ? reach : -reach;
    player.session.drag({{pivot.x, pivot.y - reach},
                         {pivot.x + side, pivot.y},
                         {pivot.x, pivot.y + reach},
                         {pivot.x - side, pivot.y}},
                        40);
  }
}

void leadTheBall(Player& player, const Ref<Clip>& ball) {
  constexpr int magnet = 13;
  if (!ball->isTarget() || !player.room()->bar().has(magnet)) return;
  if (!player.hold(magnet) || !ball) return;
  player.session.drag({ball->box().centre(), player.room()->child("correct").box().centre()}, 40);
}

const bool taught = teach({.name = "lev2_puz3", .play = turnTheDials}) &&
                    teach({.name = "ball", .room = 2, .play = leadTheBall});

}  // namespace
}  // namespace kelvane::test
