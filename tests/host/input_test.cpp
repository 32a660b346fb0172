/*
 * Feeds hand-built SDL events to an Input and checks, from the notes that listeners leave on the
 * workbench, what reached the stage and in which order. Notes pile up until takeNotes() hands them
 * out.
 */
#include "host/desktop/input.h"

#include <gtest/gtest.h>

#include "tests/support/workbench.h"

namespace kelvane::test {
namespace {

class InputTest : public testing::Test {
 protected:
  void touch(Uint32 type, SDL_FingerID finger, Point at) {
    input.handle(
        {.tfinger = {
             .type = type, .fingerId = finger, .x = float(at.x / 1280), .y = float(at.y / 720)}});
  }

  Workbench bench;
  Input input{bench.stage, [](int x, int y) { return Point{x / 2.0, y / 2.0}; }};
};

TEST_F(InputTest, OnlyTheFirstFingerAndTheLeftButtonPress) {
  bench.clip("inner").on(On::Over, "over", bench.note("over"));
  bench.clip("inner").on(On::Click, "click", bench.note("inner"));
  bench.clip("pin").on(On::Press, "press", bench.note("pin"));
  touch(SDL_FINGERDOWN, 5, {100, 100});
  // Finger 5 is still down, so neither this press nor its release may reach the pin.
  touch(SDL_FINGERDOWN, 6, {700, 100});
  touch(SDL_FINGERUP, 6, {700, 100});
  touch(SDL_FINGERUP, 5, {100, 100});
  touch(SDL_FINGERDOWN, 6, {700, 100});
  EXPECT_EQ(bench.takeNotes(), "over inner pin");

  for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
    // Halved by the mapping, this is (700, 100), over the pin. The single note shows that the
    // right button is ignored.
    input.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 1400, .y = 200}});
  }
  EXPECT_EQ(bench.takeNotes(), "pin");
}

TEST_F(InputTest, KnowsTheBackKeysAndTellsOfEachChangeOfFocusOnce) {
  bench.root.listen(On::BackKey, "back", bench.note("back"));
  bench.root.listen(On::Activate, "on", bench.note("on"));
  bench.root.listen(On::Deactivate, "off", bench.note("off"));
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_a, SDLK_AC_BACK}) {
    input.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
  }
  // Counts as the third Back, after Escape and the Android key; the letter gives none.
  input.handle({.type = SDL_QUIT});
  for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST}) {
    input.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  // Focus is already lost, so this adds no second "off". The gain before it adds no "on" either,
  // as the stage starts out active.
  input.handle({.type = SDL_APP_WILLENTERBACKGROUND});
  input.handle({.type = SDL_APP_DIDENTERFOREGROUND});
  EXPECT_EQ(bench.notes, "back back back off on");
}

}  // namespace
}  // namespace kelvane::test
