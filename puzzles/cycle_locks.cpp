/*
 * Runs the code locks of the rooms from one table, in which each row gives a lock's pieces, its
 * answer, the flags it needs and what opening it does. A press turns one piece and then compares
 * the whole row of pieces with the answer, so there is no separate step to confirm a code. The
 * variant decides when the pieces start to take presses, whether they stop, and whether the lock
 * opens within the press or through a delayed solve. No progress is stored here: the frames the
 * pieces show are the entered code.
 */
#include "puzzles/cycle_locks.h"

namespace kelvane::puzzles {
namespace {

using Variant = CycleLockRow::Variant;
using Advert = CycleLockRow::Advert;

// clang-format off
const CycleLockRow rows[] = {
    // Room 1
    {.name = "puzzle1", .variant = Variant::Puzzle1, .pieces = {"nm", 4}, .frames = 10,
     .answer = {4, 6, 10, 8}, .needs = {"a8"}, .sets = "a7", .then = showView("z10")},
    // Room 2
    {.name = "lev2_puz1", .variant = Variant::A, .pieces = {"s", 4}, .frames = 10,
     .answer = {5, 4, 10, 7}, .needs = {"ph2"}, .sets = "ph3",
     .removes = 11, .then = showView("s3")},
    {.name = "lev2_puz2", .variant = Variant::A, .pieces = {"s", 4}, .frames = 10,
     .answer = {4, 9, 6, 5}, .needs = {"ph6"}, .sets = "ph7", .then = showView("s3")},
    {.name = "lev2_puz4", .variant = Variant::A, .pieces = {"s", 4}, .frames = 10,
     .answer = {7, 4, 10, 5}, .needs = {"ph18"}, .sets = "ph19",
     .removes = 12, .then = showView("s19")},
    // Room 3
    {.name = "lev3_puz1", .variant = Variant::A, .pieces = {"s", 3}, .frames = 10,
     .answer = {4, 6, 9}, .needs = {"ph2", "ph3", "ph4"}, .sets = "ph12", .then = showView("s15")},
    {.name = "lev3_puz2", .variant = Variant::A, .pieces = {"s", 3}, .frames = 10,
     .answer = {6, 10, 8}, .needs = {"ph5"}, .sets = "ph6", .then = showView("s12")},
    {.name = "lev3_puz3", .variant = Variant::A, .pieces = {"s", 3}, .frames = 4,
     .answer = {2, 3, 2}, .sets = "ph14", .then = showContainerFrame(2)},
    // Room 4
    {.name = "pazz1", .variant = Variant::C, .pieces = {"l", 4}, .frames = 10,
     .answer = {4, 8, 7, 3}, .needs = {"open4"}, .sets = "pr1", .then = showView("bluepg")},
    {.name = "puzz2", .variant = Variant::C, .pieces = {"k", 4}, .frames = 4,
     .answer = {2, 3, 4, 3}, .needs = {"open23"}, .sets = "pr2", .then = showView("linepg")},
    // Room 5
    {.name = "lev5_puz3", .variant = Variant::C, .pieces = {"nl", 4}, .frames = 9,
     .answer = {2, 4, 6, 8}, .needs = {"o1", "o2", "o3", "o4"}, .sets = "pr3",
     .then = showView("greenpg"), .advert = Advert::First},
    {.name = "lev5_puzz1", .variant = Variant::C, .pieces = {"m", 3}, .frames = 10,
     .answer = {8, 2, 4}, .needs = {"o5"}, .sets = "pr1", .then = showView("greenpg")},
    {.name = "lev5_puzz2", .variant = Variant::C, .pieces = {"n", 4}, .frames = 5,
     .answer = {5, 2, 3, 4}, .needs = {"o6"}, .sets = "pr2", .then = showView("colorpg")},
    {.name = "lev5_puzz4", .variant = Variant::C, .pieces = {"m", 3}, .frames = 4,
     .answer = {2, 3, 4}, .needs = {"a24"}, .sets = "pr4", .then = showView("watchpg"),
     .advert = Advert::BeforeTheMove},
    // Room 6
    {.name = "puzzlef1", .variant = Variant::B, .pieces = {"z", 4}, .frames = 4,
     .answer = {4, 3, 2, 1}, .needs = {"ph2"}, .sets = "opensymbol", .then = showView("s4")},
    {.name = "puzzlef2", .variant = Variant::B, .pieces = {"z", 4}, .frames = 10,
     .answer = {6, 3, 9, 7}, .needs = {"ph5"}, .sets = "opennumber", .then = showView("s7")},
    {.name = "puzzlef3", .variant = Variant::B, .pieces = {"z", 5}, .frames = 26,
     .answer = {20, 21, 12, 4, 1}, .needs = {"ph9"}, .sets = "opentulda",
     .removes = 10, .then = showView("s19")},
    {.name = "puzzlef4", .variant = Variant::B, .pieces = {"z", 4}, .frames = 4,
     .answer = {2, 4, 1, 3}, .needs = {"openmatch"}, .sets = "opendiamond",
     .then = showView("s26")},
    {.name = "puzzlef5", .variant = Variant::B, .pieces = {"z", 4}, .frames = 4,
     .answer = {4, 3, 2, 1}, .needs = {"ph12"}, .sets = "openphone", .then = showView("s26")},
    {.name = "puzzlef6", .variant = Variant::B, .pieces = {"z", 4}, .frames = 4,
     .answer = {4, 3, 2, 1}, .needs = {"ph13"}, .sets = "opensweet", .then = showView("s38")},
    // Room 7
    {.name = "puzzleg1", .variant = Variant::B, .pieces = {"z", 4}, .frames = 10,
     .answer = {9, 5, 3, 7}, .needs = {"ph2"}, .sets = "opennumber",
     .removes = 1, .then = showView("s3")},
    {.name = "puzzleg2", .variant = Variant::B, .pieces = {"z", 3}, .frames = 3,
     .answer = {3, 1, 2}, .needs = {"ph2"}, .sets = "opensymbol", .then = showView("s43")},
    {.name = "puzzleg3", .variant = Variant::B, .pieces = {"z", 4}, .frames = 4,
     .answer = {4, 3, 1, 2}, .needs = {"ph4"}, .sets = "opencolors", .then = showView("s16")},
    {.name = "puzzleg4", .variant = Variant::B, .pieces = {"z", 4}, .frames = 4,
     .answer = {2, 3, 4, 1}, .needs = {"use9"}, .sets = "openzoom", .then = showView("s16")},
    // Room 8
    {.name = "puzzleh1", .variant = Variant::B, .pieces = {"z", 6}, .frames = 26,
     .answer = {4, 15, 18, 14, 5, 12}, .needs = {"ph1"}, .sets = "opendornel",
     .then = showView("s5")},
    {.name = "puzzleh2", .variant = Variant::B, .pieces = {"z", 3}, .frames = 3,
     .answer = {3, 2, 1}, .needs = {"ph3"}, .sets = "opentoy", .then = showView("s14")},
    // Room 9
    {.name = "puzzlei1", .variant = Variant::B, .pieces = {"z", 3}, .frames = 3,
     .answer = {2, 3, 1}, .needs = {"ph1"}, .sets = "opendesign", .then = showView("s2")},
    {.name = "puzzlei2", .variant = Variant::B, .pieces = {"z", 4}, .frames = 4,
     .answer = {4, 3, 2, 1}, .needs = {"n8"}, .sets = "opensymbol",
     .removes = 8, .then = showFrame("panel4_mc.books", 3)},
};
// clang-format on

class CycleLock : public Puzzle {
 public:
  // Keeps a reference to the row, not a copy, so the row has to outlive the lock; those of the
  // static table do.
  CycleLock(Room& room, const CycleLockRow& row) : Puzzle(room), row_(row) {}

 private:
  void created() override {
    // Captures only `this`, since the delayed call below runs after this function and its locals
    // are gone.
    const auto wireAll = [this] { wirePieces(row_.pieces, [this](int number) { turn(number); }); };
    if (row_.variant == Variant::Puzzle1) return wireAll();
    // The pieces take no press until the delay is over: 100 for variant C, 300 for A and B.
    after(row_.variant == Variant::C ? 100 : 300, wireAll);
  }

  void turn(int number) {
    // Once its flag is set, a variant A lock keeps the code it shows. The other variants have no
    // such check, and their wired pieces go on turning.
    if (row_.variant == Variant::A && roomHas({row_.sets})) return;
    Clip& pressed = piece(row_.pieces, number);
    // Frames count from 1, so the 1 is added after the remainder: with 10 frames, frame 4 goes to
    // 5, and frame 10 gives 0 + 1, the first. A row's answer must therefore keep within 1 to
    // `frames`, or no number of presses reaches it.
    pressed.gotoAndStop(pressed.frame() % row_.frames + 1);
    // Tested after the turn, so the press that completes the code is the one that opens the lock.
    // Flags gained while the right code already stands open nothing by themselves: a later press
    // has to complete the code again, which with one piece of 10 frames takes ten presses.
    if (!showsFrames(row_.pieces, row_.answer)) return;

    // Nothing can set a flag in the 100 ms that `puzzle1` waits, so it may as well look now.
    const bool opens = roomHas(row_.needs);
    // Without the needed flags a match on variant C has no effect at all, not even an advert.
    if (row_.variant == Variant::C) {
      if (opens) openAtOnce();
      return;
    }
    if (opens || row_.variant == Variant::Puzzle1) interAdFun();
    if (!opens) return;
    // Variants A and B take no more presses from here, so the code can't be turned away or matched
    // a second time while the solve waits. The pieces of `puzzle1` stay wired through its wait.
    if (row_.variant != Variant::Puzzle1) unwirePieces(row_.pieces);
    // The braces are filled by position, so flag, removal and next step have to keep this order.
    solve(row_.variant == Variant::B ? 300 : 100, {row_.sets, row_.removes, row_.then});
  }

  /// Variant C opens within the press; its pieces stay wired, as the view goes at once.
  void openAtOnce() {
    if (row_.advert == Advert::First) interAdFun();
    // The flag is set before the view changes, so anything that runs as the new view appears finds
    // the lock open. This path reads neither `removes` nor any part of `then` but its view, so a
    // variant C row has to lead to a view.
    room().flagNamed(row_.sets).set();
    if (row_.advert == Advert::BeforeTheMove) interAdFun();
    room().showView(row_.then.view);
    if (row_.advert == Advert::Last) interAdFun();
  }

  const CycleLockRow& row_;
};

}  // namespace

// The span looks into the static table, so it and the references taken from it stay valid while
// the program runs.
std::span<const CycleLockRow> cycleLocks() {
  return rows;
}

void bindCycleLocks(Room& room) {
  bindRows<CycleLock>(room, cycleLocks());
}

}  // namespace kelvane::puzzles
