#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

void uncrossTheTiles(Player& player, const Ref<Clip>& puzzle) {
  player.wait(300);
  // The first tile always turns: pictures that were refused have to be made again.
  for (const int k : {0, 1, 2, 3}) {
    if (!puzzle) return;
    const int number = std::max(k, 1);
    Clip& tile = puzzle->child("s", number);
    const int last = 4 * number;
    if (k == 0 || tile.child("z", last).frame() != last) player.tap(tile.child("r", number));
    player.wait(200);
  }
}

void dropTheBall(Player& player, const Ref<Clip>& box) {
  constexpr int ball = 9;
  if (Clip* lid = box->find("boxxx")) player.tap(*lid);
  // Hole 6 twice is out of order, whatever went before, and so starts the count again.
  for (const int hole : {6, 6, 1, 2, 3, 4, 5, 6}) {
    player.wait(2000);
    if (!box || box->frame() != 2 || !player.hold(ball)) break;
    player.tap(box->child("hitobj", hole + 13));
  }
  player.wait(3000);
  if (Clip* gear = box ? box->find("object8") : nullptr) player.tap(*gear);
}

const bool taught = teach({.name = "puzzlehclick", .play = uncrossTheTiles}) &&
                    teach({.name = "ballpuzzle", .room = 8, .play = dropTheBall});

}  // namespace
}  // namespace kelvane::test
