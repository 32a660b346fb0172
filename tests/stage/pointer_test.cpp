/*
 * Checks which object a press lands on, which handlers then run and in what order, and how a drag
 * moves a clip. The handlers write words into the bench's notes, so one string shows both what ran
 * and the order. Driver commands give the pointer's moves in stage coordinates.
 */
#include <gtest/gtest.h>

#include "stage/hit_map.h"
#include "tests/support/workbench.h"

namespace kelvane::test {
namespace {

TEST(Pointer, LandsOnTheTopmostThingThatTakesPresses) {
  Workbench bench;
  const std::pair<Point, std::string> cases[] = {
      {{100, 100}, "outer.inner"},                           // through the ghost
      {{700, 100}, "pin"},         {{760, 100}, "nothing"},  // its drawing, beside its spot
      {{190, 450}, "slider"},      {{210, 450}, "nothing"},  // cropped off
      {{660, 560}, "hand"},        {{660, 440}, "nothing"},  // in its box, but turned away
      {{950, 420}, "words"}};
  for (const auto& [at, path] : cases) {
    const Object* hit = HitMap(bench.root).objectAt(at);
    EXPECT_EQ(hit ? hit->path() : "nothing", path) << at.x << ' ' << at.y;
  }
  // Hiding a clip takes its children out of reach as well, and nothing else lies at this point.
  bench.clip("outer").hide();
  EXPECT_EQ(HitMap(bench.root).objectAt({100, 100}), nullptr);
}

TEST(Pointer, RunsTheHandlersThatAreAttachedWhenThePressArrives) {
  Workbench bench;
  Clip& inner = bench.clip("inner");
  Clip& outer = bench.clip("outer");
  bench.root.listen(On::Press, "stage", bench.note("stage"));
  inner.on(On::Press, "first", [&] {
    bench.note("first")();
    // The handlers of a clip are gathered when the press reaches it. So "second" still runs this
    // time and "added" has to wait for the next press, while "outer" is in time because the press
    // has not yet reached the parent.
    inner.off(On::Press, "second");
    inner.on(On::Press, "added", bench.note("added"));
    outer.on(On::Press, "outer", bench.note("outer"));
  });
  inner.on(On::Press, "second", bench.note("second"));
  // The name is already taken on this clip, so the first handler stays and "doubled" is never
  // noted.
  inner.on(On::Press, "second", bench.note("doubled"));

  bench.run("tap inner");
  EXPECT_EQ(bench.takeNotes(), "first second outer stage");
  bench.run("tap inner");
  EXPECT_EQ(bench.takeNotes(), "first added outer stage");
}

TEST(Pointer, AHandlerMayDestroyItsClipWhichThenGetsNoClick) {
  Workbench bench;
  Clip& inner = bench.clip("inner");
  inner.on(On::Click, "click", bench.note("click"));
  inner.listen(On::Release, "release", bench.note("release"));
  bench.root.listen(On::Press, "stage", bench.note("stage"));
  inner.on(On::Press, "leave", [&] {
    bench.root.gotoAndStop(3);
    // The jump has removed the clip, yet its own handler still uses it, so it has to live until
    // the handler returns. The press goes on to the stage, but neither release nor click follows.
    inner.hide();
  });
  bench.run("tap inner");
  EXPECT_EQ(bench.notes, "stage");
}

TEST(Pointer, ClicksWhatHoldsBothEndsAndTellsOfOverBeforeATouch) {
  Workbench bench;
  Clip& outer = bench.clip("outer");
  bench.clip("inner").on(On::Click, "inner", bench.note("inner"));
  outer.wire("click", bench.note("click"), On::Click);
  outer.on(On::Over, "over", bench.note("over"));
  outer.on(On::Out, "out", bench.note("out"));
  outer.on(On::Press, "press", bench.note("press"));

  bench.run("down 100 100; up 200 100");
  // The pointer goes from the inner clip to its parent, which is told of an out and an over. Both
  // ends lie in the outer clip but not in the inner one, so only the outer one gets the click.
  EXPECT_EQ(bench.takeNotes(), "over press out over click");
  EXPECT_TRUE(bench.stage.showsHandCursor());
  bench.run("down 200 100; up 200 300");
  EXPECT_EQ(bench.takeNotes(), "press out");
  EXPECT_FALSE(bench.stage.showsHandCursor());
}

TEST(Pointer, CarriesADraggedObjectInItsParentsCoordinates) {
  Workbench bench;
  Clip& inner = bench.clip("inner");
  bench.clip("outer").setScale(2, 2);
  inner.on(On::Press, "drag", [&] { inner.startDrag(); });
  inner.listen(On::Release, "drop", [&] { inner.stopDrag(); });
  // From the press to the release the pointer goes 490 by 180 on the stage, which is 245 by 90 in
  // the doubled parent: from (5, 10) to (250, 100). The release itself still carries the clip, and
  // the move after it doesn't.
  bench.run("down 110 120; expect inner origin [110,120]; move 500 300; up 600 300; move 0 0");
  EXPECT_EQ(inner.position(), (Point{250, 100}));
}

TEST(CheckBox, TogglesOnAClickOnItsBoxOrItsLabel) {
  Workbench().run("tap 900 600; expect box frame 2; tap box.label; expect box frame 1");
}

}  // namespace
}  // namespace kelvane::test
