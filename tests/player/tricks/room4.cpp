/*
 * Works two keypads by taps and a clock by a drag, taking both codes from the puzzles' own tables.
 */
#include "puzzles/toggle_keypads.h"
#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

void typeTheCode(Player& player, const Ref<Clip>& keypad) {
  player.wait(100);
  if (!keypad) return;
  // A solved keypad holds the hammer until it is taken, so a later visit has only this to collect.
  if (Clip* hammer = keypad->find("thing6")) {
    player.tap(*hammer);
    return;
  }
  player.tap(keypad->child("clear_mc"));
  // The character '7' less '0' is 7, which names the key n7.
  for (const char digit : puzzles::puzz3Answer) player.tap(keypad->child("n", digit - '0'));
  player.tap(keypad->child("r1"));
}

void lightTheKeys(Player& player, const Ref<Clip>& keypad) {
  player.wait(100);
  if (keypad) player.tap(keypad->child("clear1_mc"));
  for (const int key : puzzles::puzz4Answer) {
    // The key that completes the answer can take the keypad away, hence the test before each tap.
    if (keypad) player.tap(keypad->child("p", key));
  }
}

/// From wherever the hand is; a clock that jams is tried again at the next visit.
void setTheClock(Player& player, const Ref<Clip>& clock) {
  const auto middleOf = [&](std::string_view path) { return clock->child(path).box().centre(); };
  player.session.drag({middleOf("big.r1hit"), middleOf("hith"), middleOf("hit1")}, 40);
}

const bool taught = teach({.name = "puzz3", .play = typeTheCode}) &&
                    teach({.name = "puzz4", .play = lightTheKeys}) &&
                    teach({.name = "clockfn", .play = setTheClock});

}  // namespace
}  // namespace kelvane::test
