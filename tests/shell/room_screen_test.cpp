/*
 * Tests the screen around a room: its options panel, its clock, its music and the delayed steps
 * after its end. The clock is read back through the score, and the music through the host's log,
 * which takeLog empties before a stretch under test.
 */
#include <gmock/gmock.h>

#include "shell_session.h"

namespace kelvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test starts on the level page. secondsScored turns the score back into seconds, 125000 into
// 40, and needs a score other than 0, since it divides by it.
class RoomScreenTest : public testing::Test {
 protected:
  RoomScreenTest() { game.toLevelSelect(); }

  /// On the room-completed screen.
  int secondsScored() const { return 5'000'000 / std::stoi(game.text("levelscore_txt")); }

  ShellSession game;
};

TEST_F(RoomScreenTest, TheOptionsButtonWaitsForTheRoomAndGoesWithItsEnd) {
  game.run("tap levl1");
  EXPECT_FALSE(game.reaches("options"));
  game.run("wait 200");
  EXPECT_TRUE(game.reaches("options"));
  game.run("tap exit; wait 300; expect options visible false; wait 500; tap nextbtnn");
  game.enter(1);
  EXPECT_TRUE(game.reaches("options"));
  EXPECT_FALSE(game.object("optionsPanel").inView());
}

TEST_F(RoomScreenTest, OnlyTheOptionsPanelStopsTheClock) {
  game.enter(1);
  game.run("wait 10000; back; wait 10000; tap no_btn; deactivate; wait 10000; activate");
  game.openOptions();
  EXPECT_FALSE(game.reaches("exit"));
  game.run("wait 20000; back; tap no_btn; wait 20000; tap closeOp");
  game.finishAfter(10);
  // Ten seconds in play, ten under the quit dialog, ten while deactivated and ten before the
  // finish; the 40 spent with the options panel open are left out.
  EXPECT_EQ(secondsScored(), 40);
}

TEST_F(RoomScreenTest, OneClockRunsHoweverThePanelIsOpenedAndClosed) {
  game.enter(1);
  game.openOptions();
  // If each of these closings started a clock of its own, the time would run too fast and score
  // more than 20 seconds.
  game.run("tap closeOp; tap closeOp; wait 20; tap closeOp; tap options; wait 500; tap closeOp");
  game.finishAfter(20);
  EXPECT_EQ(secondsScored(), 20);
}

TEST_F(RoomScreenTest, ClosingThePanelStartsNoClockAfterTheEnd) {
  game.enter(1);
  // An end after no time stores nothing, so any later tick would show in the second scoring.
  game.run("tap bgClip.score; tap options; wait 500; tap closeOp");
  game.finishAfter(10);
  EXPECT_EQ(game.text("levelscore_txt"), "0");
}

TEST_F(RoomScreenTest, AnEndUnderTheOpenPanelLeavesNothingBlocked) {
  game.enter(1);
  game.run("tap exit; tap options; wait 800; expect stopPanel visible false; tap nextbtnn");
  EXPECT_EQ(game.screen(), "levelpage");
}

TEST_F(RoomScreenTest, ARoomThatIsLeftDoesNothingMore) {
  game.enter(1);
  // Once with the room's end still to come, and once with only the change of screen.
  for (const char* wait : {"wait 250", "wait 500"}) {
    game.run("tap exit; tap options");
    game.run(wait);
    game.run("tap levelSelectBtn; tap levl1");
    game.host.takeLog();
    // Anything the abandoned room had still to do would fall into these five seconds and hit the
    // room entered after it.
    game.run("wait 5000; expect options visible true");
    EXPECT_EQ(game.screen(), "addlevel");
    EXPECT_THAT(game.lines("Game score"), IsEmpty());
  }
}

TEST_F(RoomScreenTest, AtMostOneCopyOfTheTrackPlays) {
  const auto music = [this](std::string_view script) {
    game.host.takeLog();
    game.run(script);
    return game.lines("music: ");
  };
  const auto restart = ElementsAre("music: stop", "music: start");
  EXPECT_THAT(music("activate"), restart);
  EXPECT_THAT(music("deactivate; activate"), restart);
  game.enter(1);
  game.openOptions();
  EXPECT_THAT(music("tap sound; tap sound"), restart);
  EXPECT_THAT(music("tap menuBtn"), restart);
}

TEST_F(RoomScreenTest, MutedMusicStaysMuted) {
  game.enter(1);
  game.openOptions();
  game.run(R"(expect sound.txt text "sound off"; tap sound; wait 1)");
  game.host.takeLog();
  game.run("deactivate; activate; tap menuBtn; tap play_btn");
  game.enter(1);
  game.openOptions();
  // The caption names what the next tap does, so it reads sound on while the music is muted.
  game.run(R"(expect sound frame 2; expect sound.txt text "sound on")");
  EXPECT_EQ(game.traced("music: start"), 0);
}

}  // namespace
}  // namespace kelvane::test
