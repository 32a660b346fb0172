/*
 * Runs every press-in-order puzzle from one table, with one class for all rows. A press advances
 * or resets the count, updates the bar if the row has one, and leads to the reward once the order
 * is complete and the needs are met.
 */
#include "puzzles/sequence_puzzles.h"

namespace kelvane::puzzles {
namespace {

// clang-format off
const SequenceRow rows[] = {
    // Room 6
    {.name = "puzzlenummatch", .buttons = {"s", 12}, .order = {1, 2, 3, 4, 5}, .needs = {"ph10"},
     .reward = {.sets = "openmatch", .removes = 12, .then = showView("s24")}},
    // Room 7
    {.name = "puzzlegcount", .buttons = {"puz.s", 3}, .order = {1, 2, 3},
     .bar = "puz.loader1", .barFrames = {40, 75, 105}, .guard = "openkey",
     .reward = {.sets = "openkey", .then = showFrame("panel4_mc.loderbox", 3), .advert = true}},
    // Room 8
    {.name = "puzzleh3", .buttons = {"puz.s", 12}, .order = {1, 2, 1, 3, 4}, .needs = {"n10"},
     .reward = {.sets = "opencard", .removes = 10, .then = showView("s32")}},
};
// clang-format on

class SequencePuzzle : public Puzzle {
 public:
  SequencePuzzle(Room& room, const SequenceRow& row) : Puzzle(room), row_(row) {}

 private:
  static constexpr int dark = 1;
  static constexpr int lit = 2;

  void created() override {
    after(300, [this] {
      if (!row_.guard.empty() && roomHas({row_.guard})) return;
      wirePieces(row_.buttons, [this](int button) { press(button); });
    });
  }

  void press(int button) {
    piece(row_.buttons, button).gotoAndStop(lit);
    // A complete order whose needs are missing leaves cnt_ at the end, so the size test keeps the
    // next press from reading past it; that press counts as wrong.
    const bool right = cnt_ < row_.order.size() && row_.order[cnt_] == button;
    // A wrong press is not taken as a new first step: with the order 1, 2, 3, the presses 1, 1, 2,
    // 3 end at 0.
    cnt_ = right ? cnt_ + 1 : 0;

    const bool hasBar = !row_.bar.empty();
    const bool complete = cnt_ == row_.order.size();
    // After a right press cnt_ is at least 1, so the index holds; the second step of puzzlegcount
    // shows frame 75.
    if (hasBar) child(row_.bar).gotoAndStop(right ? row_.barFrames[cnt_ - 1] : 1);
    if (hasBar ? !complete : !right) {
      after(300, [this] { showFrames(row_.buttons, std::vector<int>(row_.buttons.count, dark)); });
    }

    if (!complete || !roomHas(row_.needs)) return;
    unwirePieces(row_.buttons);
    interAdFun();
    solve(200, row_.reward);
  }

  const SequenceRow& row_;
  /// How many steps of the order are done.
  size_t cnt_ = 0;
};

}  // namespace

std::span<const SequenceRow> sequencePuzzles() {
  return rows;
}

void bindSequencePuzzles(Room& room) {
  bindRows<SequencePuzzle>(room, sequencePuzzles());
}

}  // namespace kelvane::puzzles
