/*
 * Runs two keypads that judge their keys differently. puzz3 collects digits into a text and
 * compares it only on enter, then goes to its second frame, whose handler sets a flag and offers
 * an item. puzz4 has no enter key and compares the lit keys after every press. Both wire their
 * keys a little after creation.
 */
#include "puzzles/toggle_keypads.h"

namespace kelvane::puzzles {
namespace {

constexpr Time wiringMs = 100;
constexpr int dark = 1;
constexpr int lit = 2;

void toggle(Clip& key) {
  key.gotoAndStop(key.frame() == lit ? dark : lit);
}

/// Digits, a display, a clear key and an enter key. Its second frame is the open box.
class puzz3 : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  static constexpr size_t mostDigits = 4;

  void created() override {
    after(wiringMs, [this] { startfun(); });
    onFrame(2, [this] {
      room().flagNamed("open26").set();
      room().offer(child("thing6"));
    });
  }

  void startfun() {
    if (roomHas({"pr3"})) return;
    for (int digit = 0; digit <= 9; ++digit)
      child("n", digit).wire("click_fun", [this, digit] { type(digit); });
    child("clear_mc").wire("click1_fun", [this] { clear(); });
    child("r1").wire("click2_fun", [this] { enter(); });
  }

  void type(int digit) {
    // Tested before the toggle, so a key pressed when four digits stand changes neither the text
    // nor its light.
    if (typed_.size() == mostDigits) return;
    typed_ = numbered(typed_, digit);
    field("num_text").setText(typed_);
    // The light only alternates: typing 3 twice gives 33 with the key dark again.
    toggle(child("n", digit));
  }

  void clear() {
    for (int digit = 0; digit <= 9; ++digit) child("n", digit).gotoAndStop(dark);
    typed_.clear();
    field("num_text").setText(typed_);
  }

  void enter() {
    // A refusal keeps the typed text, so once open13 is set, enter works without typing it again.
    if (typed_ != puzz3Answer || !roomHas({"open13"})) return;
    child("r1").gotoAndStop(lit);
    room().flagNamed("pr3").set();
    gotoAndStop(2);
    interAdFun();
  }

  std::string typed_;
};

/// Eleven keys and a clear key; it opens as soon as just the right ones are lit.
class puzz4 : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  static constexpr Pieces keys{"p", 11};

  void created() override {
    after(wiringMs, [this] {
      wirePieces(keys, [this](int key) { press(key); });
      child("clear1_mc").wire("click1_fun", [this] { showFrames(keys, allDark()); });
    });
  }

  void press(int key) {
    toggle(piece(keys, key));
    std::vector<int> answer = allDark();
    // Keys count from 1, so key 3 is entry 2. The other six keys stay dark in the answer, and one
    // lit too many fails the test.
    for (const int each : puzz4Answer) answer[each - 1] = lit;
    if (!showsFrames(keys, answer)) return;
    solve(0, {.sets = "pr4", .then = showView("gamepg"), .advert = true});
  }

  static std::vector<int> allDark() { return std::vector<int>(keys.count, dark); }
};

}  // namespace

void bindToggleKeypads(Room& room) {
  bindPuzzle<puzz3>(room, "puzz3");
  bindPuzzle<puzz4>(room, "puzz4");
}

}  // namespace kelvane::puzzles
