/*
 * Checks the behaviour that rooms built on FurnishedRoom share, with a small room made up for the
 * purpose. The fixture builds that room anew for each test and variant, and a session drives it
 * with short scripts of taps and waits. What the room asks of its host is gathered in a string, so
 * a test can check the calls together with their order. The waits are exact, and a test may stop
 * one millisecond before a change and then let that millisecond pass. Two aliases of the fixture
 * hold what is checked for a single variant.
 */
#include <gmock/gmock.h>

#include "rooms/framework/furnished_room.h"
#include "tests/support/session.h"

namespace kelvane::content {
extern const art::Book roomtestBook;
}

namespace kelvane::test {
namespace {

using testing::ElementsAre;

/// Writes down what a room asks of it.
struct NotingShell : RoomHost {
  void interAdFun() override {}
  void showOphide(bool shown) override { ophide = shown; }
  void startClock(int) override { calls += "start "; }
  void stopClock(int) override { calls += "stop "; }
  void hideOptions() override { calls += "options "; }
  void incFunc() override { calls += "unlock "; }
  void scoreFunc(int) override { calls += "score "; }
  // The label goes in without a space after it, unlike the words above, so the record of a
  // finished room ends in "stop escapepage".
  void showScreen(std::string_view label) override { calls += label; }
  Totals totalScrCalculation() override { return {}; }
  void removeEventFun() override {}
  void decorefun() override {}
  void final_refresh() override {}

  std::string calls;
  // Starts as true, so a false seen later must have come from the room.
  bool ophide = true;
};

// Three views in a row, main to corner to nook, with twelve items to pick up in the first. The
// lock in the corner takes item 1 and sets off the chest's steps, which lead on to the nook by
// themselves. Item 2 has a panel of its own.
class TestRoom : public FurnishedRoom {
 public:
  TestRoom(RoomHost& host, const Variant& variant)
      : FurnishedRoom(host, {.number = 1, .variant = variant, .items = 12}) {
    view("main", {}, [this] {
      hotspots("hit", {"corner"});
      for (int item = 1; item <= 12; ++item) offer(child("object", item));
    });
    view("corner", {.back = "main"}, [this] {
      useSpot("lock", {.item = 1, .sets = unlocked, .sends = {"chest", 2}});
      hotspot("closer", "nook");
      child("door").wire("leave", [this] { endRoom(); });
    });
    view("nook", {.back = "corner"});
    // Frames 2 to 4 at 300 ms make two changes, so the steps end 600 ms after the lock is used.
    // The flag, the reward and the move to the nook come then; if the view is left sooner, the
    // first two are still given.
    steps("Chest", {.frames = through(2, 4),
                    .ms = 300,
                    .blocks = true,
                    .hidesBack = true,
                    .sets = opened,
                    .then = [this] { ++rewards; },
                    .leadsTo = "nook"});
    itemPanel({.item = 2, .clip = "panel", .closeButton = "close"});
  }

  // Members are initialised before the constructor's body runs, so both flags exist when the body
  // hands them on.
  Flag unlocked = flag("unlocked");
  Flag opened = flag("opened");
  // A count, not a flag, so that a reward given twice would show.
  int rewards = 0;

 private:
  void started() override {
    // A riddle that uses up its own item a moment after it is solved.
    Clip& riddle = child("panel.riddle");
    // Item 2 goes 300 ms after the press, which leaves time to close the panel in between.
    riddle.wire("solve", [this, &riddle] { earn(riddle, 300, [this] { bar().remove(2); }); });
  }
};

// The letter has to be one of 'A' to 'D', since its distance from 'A' is the index: 'C' gives 2.
const Variant& variantOf(char letter) {
  const Variant* const all[] = {&Variant::A, &Variant::B, &Variant::C, &Variant::D};
  return *all[letter - 'A'];
}

// The members are built in the order of their declaration and lean on one another: the room takes
// the shell and the variant, and the session's start puts the room on the stage. Keep that order
// when adding to them.
class Framework : public testing::TestWithParam<char> {
 protected:
  // Both ends count, so take(6, 11) picks up six items. The objects are offered in the main view,
  // which has to be showing.
  void take(int first, int last) {
    for (int item = first; item <= last; ++item) game.run(numbered("tap object", item));
  }
  // The wait lets the step back land before a test reads the label or presses again.
  void goBack() { game.run("tap " + backButton + "; wait 300"); }
  // Asks by rising number, so the result tells which icons can be pressed, not how they are
  // arranged.
  std::vector<int> iconsInReach() const {
    std::vector<int> items;
    for (int item = 1; item <= 12; ++item) {
      if (game.reaches(numbered("obj", item))) items.push_back(item);
    }
    return items;
  }

  void SetUp() override {
    // Looked at before any time passes: a variant with a start delay still has the options
    // covered, the others have uncovered them already.
    EXPECT_EQ(shell.ophide, variant.startMs > 0);
    game.run("wait 200");
  }

  const Variant& variant = variantOf(GetParam());
  const std::string backButton{variant.names.backButton};
  NotingShell shell;
  std::shared_ptr<TestRoom> room = std::make_shared<TestRoom>(shell, variant);
  Session game{{.book = &content::roomtestBook, .start = [this](Stage& stage) {
                  // For variant A this looks up "TestRoomA".
                  stage.setRoot(room, *stage.findSymbol(std::string("TestRoom") + GetParam()));
                }}};
};

// The main view is shown twice here, yet the clock is started once.
TEST_P(Framework, StartsOnceAndGoesBackTheWayItCame) {
  EXPECT_FALSE(shell.ophide);
  EXPECT_FALSE(game.reaches(backButton));
  game.run("tap hit1; tap closer");
  goBack();
  EXPECT_EQ(room->label(), "corner");
  goBack();
  EXPECT_EQ(room->label(), "main");
  EXPECT_EQ(shell.calls, "start ");
}

// A page holds five icons, so eleven items make pages of 1 to 5, 6 to 10 and 11 alone.
TEST_P(Framework, PagesThroughTheBarAndClosesItsGaps) {
  take(1, 5);
  EXPECT_FALSE(game.reaches("next_inv"));
  take(6, 11);
  EXPECT_THAT(iconsInReach(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_FALSE(game.reaches("prev_inv"));

  game.run("tap obj1; tap next_inv; tap next_inv");
  EXPECT_THAT(iconsInReach(), ElementsAre(11));
  EXPECT_FALSE(game.reaches("next_inv"));

  // Item 1 stays chosen while the pages turn. One step back shows 6 to 10; when the lock takes
  // item 1, the rest move up a slot, the same page shows 7 to 11, and no page follows it.
  game.run("tap prev_inv; tap hit1; tap lock; wait 600");
  EXPECT_THAT(iconsInReach(), ElementsAre(7, 8, 9, 10, 11));
  EXPECT_FALSE(game.reaches("next_inv"));
  game.run("tap prev_inv");
  EXPECT_THAT(iconsInReach(), ElementsAre(2, 3, 4, 5, 6));
}

// The lock is tried with nothing held and then with the wrong item. After that miss, B and C keep
// item 3 glowing while A and D let it go.
TEST_P(Framework, AUseSpotWantsItsOwnItemAndAMissIsTakenByVariant) {
  take(1, 3);
  game.run("tap hit1; tap lock; tap obj3; tap lock");
  EXPECT_FALSE(room->unlocked);
  EXPECT_EQ(game.object("obj3").glowing(), GetParam() == 'B' || GetParam() == 'C');
  game.run("tap obj1; tap lock");
  EXPECT_TRUE(room->unlocked);
  EXPECT_THAT(room->bar().items(), ElementsAre(2, 3));
}

TEST_P(Framework, AnOpenPanelCoversTheOptionsAndHidesItsIcon) {
  take(1, 2);
  game.run("tap obj2; wait 500");
  EXPECT_TRUE(shell.ophide);
  EXPECT_THAT(iconsInReach(), ElementsAre(1));
  game.run("tap close; wait 500");
  EXPECT_FALSE(shell.ophide);
  EXPECT_FALSE(game.reaches("riddle"));
  EXPECT_THAT(iconsInReach(), ElementsAre(1, 2));
}

TEST_P(Framework, StepsHoldTheControlsWhileTheyRunAndThenMoveOn) {
  take(1, 1);
  game.run("tap hit1; tap obj1; tap lock; wait 599");
  EXPECT_FALSE(game.reaches(backButton));
  EXPECT_FALSE(room->opened);
  game.run("wait 1");
  EXPECT_EQ(room->label(), "nook");
  EXPECT_EQ(room->rewards, 1);
  EXPECT_TRUE(game.reaches(backButton));
}

// The view is left 100 ms into steps that take 600. The long wait then shows that no leftover step
// gives the reward again or moves the room to the nook.
TEST_P(Framework, WhatWasEarnedIsGivenAndTheControlsReturnWhenTheViewIsLeftEarly) {
  take(1, 1);
  game.run("tap hit1; tap obj1; tap lock; wait 100");
  room->showView("main");  // as a back step would that was already on its way
  EXPECT_TRUE(room->opened);
  game.run("wait 2000");
  EXPECT_EQ(room->rewards, 1);
  EXPECT_EQ(room->label(), "main");
  game.run("tap hit1");
  EXPECT_TRUE(game.reaches(backButton));
}

// The two pauses fall on either side of the 300 ms after which the riddle uses up item 2: at 100
// the panel is closing before the item goes, at 400 the item has gone first.
TEST_P(Framework, AnItemSpentInItsOwnPanelNeverComesBackNorTakesAnothersSlot) {
  for (const std::string pause : {"wait 100", "wait 400"}) {
    SCOPED_TRACE(pause);
    // Declared before the room and the session that use it, so it is destroyed after them.
    NotingShell otherShell;
    const auto other = std::make_shared<TestRoom>(otherShell, variant);
    Session again({.book = &content::roomtestBook,
                   .start = [&](Stage& stage) { stage.setRoot(other, room->symbol()); }});
    again.run("wait 200; tap object2; tap object3; tap obj2; wait 500; tap riddle; " + pause);
    // The point is taken while the button can still be found, because the second tap comes when
    // the panel is already closing.
    const Point close = again.driver.pointOf("close");
    again.driver.tap(close);
    again.driver.tap(close);
    again.run("wait 1000");
    EXPECT_THAT(other->bar().items(), ElementsAre(3));
    EXPECT_FALSE(again.object("obj2").visible());
    EXPECT_TRUE(again.reaches("obj3"));
  }
}

// The second tap must neither repeat a call nor bring the end screen twice.
TEST_P(Framework, EndsOnce) {
  game.run("tap hit1");
  const Point door = game.driver.pointOf("door");
  game.driver.tap(door);
  game.driver.tap(door);
  game.run("wait 499");
  EXPECT_EQ(shell.calls, "start options unlock score stop ");
  game.run("wait 5000");
  EXPECT_EQ(shell.calls, "start options unlock score stop escapepage");
}

INSTANTIATE_TEST_SUITE_P(Variant, Framework, testing::Values('A', 'B', 'C', 'D'),
                         [](const auto& each) { return std::string(1, each.param); });

using SlowFramework = Framework;

// The second click comes 50 ms after the first and is not taken. Back in the main view, a tap
// after 100 ms does nothing, while one 200 ms later works.
TEST_P(SlowFramework, TwoQuickClicksGoBackOneStepAndTheMainViewWakesLate) {
  game.run("tap hit1; tap closer; tap back_btn; wait 50; tap back_btn; wait 500");
  EXPECT_EQ(room->label(), "corner");
  game.run("tap back_btn; wait 100; tap hit1");
  EXPECT_EQ(room->label(), "main");
  game.run("wait 200; tap hit1");
  EXPECT_EQ(room->label(), "corner");
}

// The alias gives the fixture a suite name of its own, so these tests can run for B alone.
INSTANTIATE_TEST_SUITE_P(Variant, SlowFramework, testing::Values('B'),
                         [](const auto& each) { return std::string(1, each.param); });

using PickUpLitFramework = Framework;

// Six items put only item 6 on the second page. Picking up item 7 there lights the next arrow, and
// it stays lit after the removal although no item lies beyond that page.
TEST_P(PickUpLitFramework, AnArrowThatAPickUpLitOnALaterPageStaysLitAfterARemoval) {
  take(1, 6);
  game.run("tap next_inv; tap object7");
  room->bar().remove(7);
  EXPECT_TRUE(game.reaches("next_inv"));

  game.run("tap next_inv; tap object8");
  room->bar().remove(8);
  EXPECT_TRUE(game.reaches("next_inv"));
}

// The steps build on one another in one game, so their order matters. Item 2 passes one taken
// slot, item 6 a whole page of them. The alphas are compared exactly, with no tolerance.
TEST_P(PickUpLitFramework, TheNextArrowChangesOnlyAsAFreeSlotIsSoughtOrAGapClosed) {
  // a step, and the next arrow's alpha after it
  const std::pair<std::string_view, double> steps[] = {
      {"tap object1", 0.5},  // the first item passes no taken slot: the arrow stays as it started
      {"tap object2", 0.58},
      {"tap object3; tap object4; tap object5", 0.58},
      {"tap object6", 1},
      {"tap hit1; tap obj1; tap lock", 0.5},  // the gap closes, and the second page is empty
  };
  for (const auto& [step, alpha] : steps) {
    game.run(std::string(step));
    EXPECT_EQ(game.object("next_inv").alpha(), alpha) << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Variant, PickUpLitFramework, testing::Values('C'),
                         [](const auto& each) { return std::string(1, each.param); });

}  // namespace
}  // namespace kelvane::test
