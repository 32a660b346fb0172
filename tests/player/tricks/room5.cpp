/*
 * Leads each marble into its hole and turns two dial hands onto their zones, with one drag for
 * each move.
 */
#include "puzzles/marble_board.h"
#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

Point middleOf(const Object& object) {
  return object.box().centre();
}

void rollTheMarbles(Player& player, const Ref<Clip>& board) {
  for (const puzzles::MarblePath& path : puzzles::marblePaths()) {
    if (!board) return;
    // The route visits each cell in order and ends in the hole, all in one drag, because a marble
    // that misses cells or is let go early does not count.
    std::vector<Point> route;
    for (const int cell : path.cells) route.push_back(middleOf(board->child("p", cell)));
    route.push_back(middleOf(board->child(path.hole)));
    player.session.drag(route, 40);
  }
}

void turnTheHands(Player& player, const Ref<Clip>& dial) {
  const auto turn = [&](std::string_view marker, std::string_view zone) {
    // The dial is tested each time because the turn that solves it may remove it.
    if (dial) player.session.drag({middleOf(dial->child(marker)), middleOf(dial->child(zone))}, 40);
  };
  // A hand may need a press to wake it, and may lie under the other one.
  for (int tries = 0; tries < 3; ++tries) {
    turn("small.hit4", "hit2");
    turn("big.hit3", "hit1");
    player.wait(100);
  }
}

const bool taught = teach({.name = "lev5_puzz6", .play = rollTheMarbles}) &&
                    teach({.name = "lev5_puzz5", .play = turnTheHands});

}  // namespace
}  // namespace kelvane::test
