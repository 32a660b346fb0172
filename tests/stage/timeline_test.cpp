/*
 * Checks how a timeline builds, keeps and removes children when it changes frames, when frame
 * scripts run, and how boxes follow turns and crops. Most tests jump the bench's root between its
 * frames and compare notes or driver expectations. Scripts for clips that the first frame holds
 * have to be bound before the root is built, which is what the Workbench callback is for.
 */
#include <gmock/gmock.h>

#include "tests/support/workbench.h"

namespace kelvane::test {
namespace {

using testing::ElementsAre;

TEST(Timeline, KeepsChildrenOfBothFramesAndBuildsTheOthersInTheirPlace) {
  Workbench bench;
  const Ref<Clip> outer = bench.clip("outer");
  const Ref<Clip> counter = bench.clip("counter");
  counter->gotoAndStop(4);

  bench.root.gotoAndStop("second");
  EXPECT_TRUE(outer);
  EXPECT_FALSE(counter);
  // The counter is back on frame 1 instead of 4, so it is a new clip. The one called "under" can't
  // be pressed until it is raised above what covers it.
  bench.run(R"(expect counter frame 1; expect . label "second"; expect under point null)");
  bench.clip("under").raise();
  bench.run("expect under point [100,100]");
}

TEST(Timeline, ScriptsHaveRunWhenAJumpReturnsChildrenFirstAndNotForTheSameFrame) {
  std::string order;
  Workbench bench([&](Clip& root) {
    root.bindClass("Counter",
                   [&](Clip& counter) { counter.onFrame(1, [&] { order += "child "; }); });
  });
  bench.root.onFrame(2, [&] { order += "root "; });
  // Building the first frame has already run the script of its counter, which doesn't belong to
  // the order under test.
  order.clear();
  bench.root.gotoAndStop(2);
  bench.root.gotoAndStop(2);
  EXPECT_EQ(order, "child root ");
}

TEST(Timeline, AScriptOfAFrameThatAChildHasAlreadyLeftDoesNotRun) {
  Workbench bench;
  // Bound after the first build, so it applies to the counter that frame 2 builds. That one's
  // script sends the root on to frame 3 before the root's own script for frame 2 has had its turn.
  bench.root.bindClass(
      "Counter", [&](Clip& counter) { counter.onFrame(1, [&] { bench.root.gotoAndStop(3); }); });
  bench.root.onFrame(2, bench.note("second"));
  bench.root.onFrame(3, bench.note("third"));
  bench.root.gotoAndStop(2);
  EXPECT_EQ(bench.notes, "third");
}

TEST(Timeline, PlaysSixtyFramesASecondWrapsRoundAndMovesKeyedChildren) {
  Workbench bench;
  Clip& counter = bench.clip("counter");
  counter.play();
  // At sixty frames a second, 49 ms make 2.94 frames and 50 ms make 3, so the step to frame 4
  // falls between them.
  bench.run("wait 49; expect counter frame 3; wait 1; expect counter frame 4");
  bench.run("expect mover origin [430,100]; expect late visible true");
  counter.onFrame(2, [&] { counter.stop(); });
  bench.run("wait 1000; expect counter frame 2");
  EXPECT_FALSE(bench.exists("late"));
}

TEST(Timeline, WhatIsMissingIsAFaultAndTheGameCarriesOn) {
  Workbench bench;
  Clip& outer = bench.clip("outer");
  EXPECT_EQ(outer.find("nobody"), nullptr);
  // A missing child gives an object that takes further calls silently, so this whole chain leaves
  // one fault.
  outer.child("nobody").child("deeper").gotoAndStop(9);
  outer.field("inner").setText("x");
  outer.gotoAndStop(2);
  bench.root.gotoAndStop("nowhere");
  EXPECT_THAT(
      bench.takeFaults(),
      ElementsAre("fault: outer has no child nobody", "fault: outer has no text field inner",
                  "fault: outer has no frame 2", "fault: the root has no label nowhere"));
}

TEST(Boxes, FollowSpotsTurnsAndCrops) {
  Workbench bench;
  bench.run("expect pin box [660,60,80,80]; expect slider box [150,400,50,100]");
  bench.run("expect hand rotation 45");
  Clip& hand = bench.clip("hand");
  Clip& pin = bench.clip("pin");
  pin.moveTo({700, 400});  // beside the turned hand, but inside its box
  EXPECT_TRUE(hand.overlaps(pin));
  hand.setRotation(540);
  bench.run("expect hand rotation 180; expect hand box [500,490,200,20]");
  // The hand's box now spans 490 to 510 downwards and the pin's 360 to 440, so they no longer
  // meet.
  EXPECT_FALSE(hand.overlaps(pin));
}

}  // namespace
}  // namespace kelvane::test
