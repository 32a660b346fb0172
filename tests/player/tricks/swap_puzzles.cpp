/*
 * Sorts the tiles of a swap puzzle into their target order, reading the board afresh before each
 * exchange. Where tiles trade only with neighbours, a picture is carried back step by step along
 * one line.
 */
#include "puzzles/swap_puzzles.h"

#include <algorithm>
#include <numeric>

#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

using puzzles::SwapRow;

/// All tiles, in an order in which each may exchange with the next.
std::vector<int> lineOf(const SwapRow& row) {
  std::vector<int> line(row.tiles.count);
  std::iota(line.begin(), line.end(), 1);
  if (row.rings.empty()) return line;
  line = row.rings[0];
  std::rotate(line.begin(), std::find(line.begin(), line.end(), row.rings[1][0]) + 1, line.end());
  line.insert(line.end(), row.rings[1].begin() + 1, row.rings[1].end());
  return line;
}

void sortTiles(Player& player, const Ref<Clip>& board, const SwapRow& row) {
  const std::vector<int> line = lineOf(row);
  const std::vector<int> target = row.targetFrames();
  const auto frames = [&] {
    std::vector<int> shown;
    for (int k = 1; k <= row.tiles.count; ++k) {
      shown.push_back(board->child(row.tiles.prefix, k).frame());
    }
    return shown;
  };
  const auto press = [&](int tile) { player.tap(board->child(row.tiles.prefix, tile)); };
  // A tile may have been picked already, and nothing shows it.
  const auto exchange = [&](int a, int b) {
    const std::vector<int> before = frames();
    press(a);
    if (frames() != before) return;
    press(b);
    // If a was the earlier pick, pressing it dropped it and b is now picked; a second press drops
    // b.
    if (frames() == before) press(b);
  };

  player.wait(1);
  // A finished board still needs a press to count as solved, and the loop below would give none.
  if (board && frames() == target) exchange(line[0], line[1]);
  for (int tries = 0; board && tries < 200 && frames() != target; ++tries) {
    const std::vector<int> shown = frames();
    const auto isWrong = [&](int tile) { return shown[tile - 1] != target[tile - 1]; };
    const auto wrong = std::find_if(line.begin(), line.end(), isWrong);
    const auto from = std::find_if(wrong, line.end(),
                                   [&](int tile) { return shown[tile - 1] == target[*wrong - 1]; });
    // Everything before wrong is right, so from lies after it and from - 1 exists.
    exchange(*from, row.rings.empty() ? *wrong : *(from - 1));
  }
}

const bool taught = teachRows(puzzles::swapPuzzles, sortTiles);

}  // namespace
}  // namespace kelvane::test
