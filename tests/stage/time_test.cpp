/*
 * Checks timers, tweens and the stage's requests to be woken, with time that passes through the
 * driver's waits. Timers and tweens belong to a clip, and their callbacks leave words in the notes
 * or a position to compare.
 */
#include <gtest/gtest.h>

#include "tests/support/workbench.h"

namespace kelvane::test {
namespace {

TEST(Timers, RunInOrderUntilCancelledOrTheirOwnerGoes) {
  Workbench bench;
  TimerId beat = bench.root.every(100, bench.note("beat"));
  bench.root.after(250, bench.note("a"));
  bench.root.after(250, [&] {
    bench.root.after(0, bench.note("deferred"));
    bench.root.gotoAndStop(3);
    bench.note("b")();
  });
  bench.clip("inner").after(250, bench.note("orphan"));
  bench.root.after(350, [&] { bench.root.cancel(beat); });
  // The beat comes at 100 and 200 ms, then a and b at 250. The jump in b removes the inner clip,
  // so its timer, due at the same moment, never runs. The deferred note follows b, and the beat of
  // 300 is the last before the cancellation at 350.
  bench.run("wait 1000");
  EXPECT_EQ(bench.notes, "beat beat a b deferred beat");
}

TEST(Tweens, ArriveAndThenComplete) {
  Workbench bench;
  Clip& pin = bench.clip("pin");
  Point arrived;
  pin.tween(
      {.x = 800, .ms = 1000, .ease = Ease::Linear, .done = [&] { arrived = pin.position(); }});
  bench.run("wait 250; expect pin origin [725,100]; wait 5000");
  EXPECT_EQ(arrived, (Point{800, 100}));
}

TEST(Tweens, ANewerOneTakesOverOnlyWhatItMoves) {
  Workbench bench;
  Clip& pin = bench.clip("pin");
  pin.tween({.y = 300, .ms = 1000, .ease = Ease::Linear, .done = bench.note("down")});
  pin.tween({.alpha = 0, .ms = 2000, .done = bench.note("faded")});
  bench.run("wait 500");
  // At 500 ms the pin is halfway from 100 to 300, at 200. The new tween starts there and is at 100
  // after another 500 ms. The replaced tween never completes, but the fade runs on.
  pin.tween({.y = 0, .ms = 1000, .ease = Ease::Linear, .done = bench.note("up")});
  bench.run("wait 500; expect pin origin [700,100]; wait 2000; expect pin origin [700,0]");
  EXPECT_EQ(bench.notes, "up faded");
}

TEST(Tweens, GoThereAndBackWithoutEnd) {
  Workbench bench;
  Clip& pin = bench.clip("pin");
  pin.tween({.scale = 2, .ms = 500, .ease = Ease::Linear, .yoyo = true, .pause = 200});
  // One round takes 1400 ms: 500 there, 200 of pause, 500 back and 200 of pause. The last check is
  // at 15,650 ms, which is eleven rounds and 250 ms, so the scale is 1.5 again.
  for (const auto& [ms, scale] :
       {std::pair{250, 1.5}, {400, 2.0}, {300, 1.5}, {400, 1.0}, {14300, 1.5}}) {
    bench.driver.wait(ms);
    EXPECT_DOUBLE_EQ(pin.scaleX(), scale) << bench.stage.now();
  }
}

TEST(Sleep, TheHostIsWokenOnlyForTimersAndForMotionInView) {
  Workbench bench;
  Clip& pin = bench.clip("pin");
  Clip& counter = bench.clip("counter");
  EXPECT_EQ(bench.stage.nextWake(), std::nullopt);

  pin.tween({.scale = 2, .ms = 500, .yoyo = true});
  EXPECT_EQ(bench.stage.nextWake(), 0);
  // Below the visible stage the tween still runs, but it no longer asks for a wake.
  pin.moveTo({700, 1500});
  EXPECT_EQ(bench.stage.nextWake(), std::nullopt);
  pin.after(3000, [] {});
  EXPECT_EQ(bench.stage.nextWake(), 3000);

  counter.play();
  EXPECT_LT(bench.stage.nextWake(), 17);
  counter.hide();
  EXPECT_GT(bench.stage.nextWake(), 200);
}

}  // namespace
}  // namespace kelvane::test
