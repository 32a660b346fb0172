#include "puzzles/sequence_puzzles.h"

#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

void pressInOrder(Player& player, const Ref<Clip>& pad, const puzzles::SequenceRow& row) {
  const auto press = [&](int button) {
    if (pad) player.tap(pad->child(row.buttons.prefix, button));
  };
  player.wait(300);
  // Nothing tells how far the order has got, but the last button twice always starts it over.
  press(row.buttons.count);
  press(row.buttons.count);
  for (const int button : row.order) press(button);
}

const bool taught = teachRows(puzzles::sequencePuzzles, pressInOrder);

}  // namespace
}  // namespace kelvane::test
