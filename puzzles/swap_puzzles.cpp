#include "puzzles/swap_puzzles.h"

#include <numeric>
#include <utility>

#include "puzzles/random_number.h"
#include "stage/stage.h"

namespace kelvane::puzzles {
namespace {

using Variant = SwapRow::Variant;

// clang-format off
const SwapRow rows[] = {
    // Room 1
    {.name = "puzzle2", .variant = Variant::SlowTest, .tiles = {"r", 12},
     .start = {1, 2, 3, 1, 2, 3, 3, 2, 1, 3, 2, 1}, .target = {3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2},
     .needs = {"a10"}, .sets = "a6", .then = showView("z14")},
    // Room 6
    {.name = "puzzlefswap", .variant = Variant::Random, .tiles = {"s", 16},
     // It can be solved in "s14" itself, which is then not built anew.
     .sets = "openswap", .then = {.view = "s14", .frame = 3}},
    {.name = "puzzlefswap1", .variant = Variant::Random, .tiles = {"s", 9},
     .sets = "openswap1", .then = showView("s19")},
    // Room 7
    {.name = "puzzleg1swap", .variant = Variant::Random, .tiles = {"s", 3}, .target = {2, 3, 1},
     .sets = "openframe", .then = showFrame("phframe", 3)},
    {.name = "puzzlegswap", .variant = Variant::Random, .tiles = {"s", 16},
     .needs = {"ph3"}, .sets = "openswap", .removes = 4, .then = showView("s10")},
    // Room 9
    {.name = "puzzleiswap", .variant = Variant::Random, .tiles = {"s", 9},
     .sets = "openswap", .then = showView("s4")},
    {.name = "puzzleiarray", .variant = Variant::Linked, .tiles = {"puz.s", 13},
     .start = {4, 1, 7, 13, 5, 12, 2, 10, 6, 9, 8, 11, 3},
     .target = {3, 4, 11, 13, 12, 1, 2, 5, 6, 7, 8, 9, 10},
     .rings = {{1, 2, 3, 4, 5, 6, 7}, {3, 8, 9, 10, 11, 12, 13}},
     .needs = {"ph3"}, .sets = "openarray", .then = showView("s13")},
};
// clang-format on

class SwapPuzzle : public Puzzle {
 public:
  SwapPuzzle(Room& room, const SwapRow& row) : Puzzle(room), row_(row) {}

 private:
  void created() override {
    if (row_.variant != Variant::Random) return deal(row_.start);
    // A deal may happen to make the picture whole, as one deal in four of the triptych's three
    // panels does; the first press on any tile counts it then.
    after(0, [this] { deal(randomNumber::generateRandom(stage().host(), 1, row_.tiles.count)); });
  }

  void deal(const std::vector<int>& frames) {
    showFrames(row_.tiles, frames);
    wirePieces(row_.tiles, [this](int tile) { press(tile); });
  }

  void press(int tile) {
    const int picked = std::exchange(picked_, picked_ ? 0 : tile);
    const bool exchanges = picked && row_.mayExchange(picked, tile);
    if (exchanges) exchangeFrames(piece(row_.tiles, picked), piece(row_.tiles, tile));

    if (row_.variant == Variant::SlowTest) return testSoon();
    if ((row_.variant == Variant::Linked && !exchanges) || !isSolved()) return;
    if (row_.variant == Variant::Random) unwirePieces(row_.tiles);
    interAdFun();
    solve(300, {row_.sets, row_.removes, row_.then});
  }

  /// The test judges the tiles as they lie when it runs, or as they were left. The first test that
  /// finds them whole moves the room on, so that the tests still on their way find no puzzle.
  void testSoon() {
    *solvedNow_ = isSolved();
    const auto give = [&room = room(), &row = row_, solved = solvedNow_,
                       puzzle = Ref<Clip>(*this)] {
      if (!*solved) return;
      // Left before its test, it has no move for the advert to follow, and asks for one once.
      if (!puzzle && !room.flagNamed(row.sets)) room.shell().interAdFun();
      room.flagNamed(row.sets).set();
    };
    room().earn(*this, 200, give, [this] {
      if (!*solvedNow_) return;
      room().showView(row_.then.view);
      interAdFun();
    });
  }

  bool isSolved() { return showsFrames(row_.tiles, row_.targetFrames()) && roomHas(row_.needs); }

  const SwapRow& row_;
  /// 0 for none. A picked tile is not marked.
  int picked_ = 0;
  /// Shared with the tests that are on their way, which may outlive the puzzle.
  std::shared_ptr<bool> solvedNow_ = std::make_shared<bool>(false);
};

}  // namespace

std::vector<int> SwapRow::targetFrames() const {
  if (!target.empty()) return target;
  std::vector<int> inOrder(tiles.count);
  std::iota(inOrder.begin(), inOrder.end(), 1);
  return inOrder;
}

bool SwapRow::mayExchange(int a, int b) const {
  for (const std::vector<int>& ring : rings) {
    for (size_t i = 0; i < ring.size(); ++i) {
      const int next = ring[(i + 1) % ring.size()];
      if ((ring[i] == a && next == b) || (ring[i] == b && next == a)) return true;
    }
  }
  return rings.empty();
}

std::span<const SwapRow> swapPuzzles() {
  return rows;
}

void bindSwapPuzzles(Room& room) {
  bindRows<SwapPuzzle>(room, swapPuzzles());
}

}  // namespace kelvane::puzzles
