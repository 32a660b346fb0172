/*
 * Checks what the game writes to its record and what it accepts from it. The fixture's folder
 * outlives the sessions opened on it, and stored reads the record anew at each call, so the tests
 * see what was saved and not what a session remembers.
 */
#include <gtest/gtest.h>

#include "host/files/data_folder.h"
#include "shell_session.h"

namespace kelvane::test {
namespace {

class RecordTest : public testing::Test {
 protected:
  StoredValues stored() const { return DataFolder(data.path()).load("Kelvane"); }

  TempFolder data;
};

TEST_F(RecordTest, HoldsEachRoomsResultAsSoonAsItIsScored) {
  StoredValues expected;
  for (int room = 1; room <= 9; ++room) {
    ShellSession game(data.path());
    game.toLevelSelect();
    game.enter(room);
    game.driver.wait(room * 100'000);
    game.run("tap exit; wait 300");  // and the player quits before the next screen
    // Room 9 opens with the end of room 8, so the count stays at 8 until then.
    expected["selectCnt"] = room < 8 ? 8.0 : 9.0;
    expected[numbered("timeCount", room)] = room * 100.0;
    // Room n takes n * 100 seconds and scores 5,000,000 divided by them, rounded down: room 3
    // gives 16666.
    expected[numbered("gameScore", room)] = static_cast<double>(50'000 / room);
    EXPECT_EQ(stored(), expected);
  }
}

TEST_F(RecordTest, TheFirstResultStands) {
  ShellSession game(data.path());
  game.toLevelSelect();
  game.play(4, 300);
  const StoredValues first = stored();
  game.run("tap nextbtnn");
  game.play(4, 10);
  EXPECT_EQ(game.text("levelscore_txt"), "16666");
  EXPECT_EQ(stored(), first);
}

TEST_F(RecordTest, ALookIntoARoomIsNotStoredAsItsTime) {
  ShellSession game(data.path());
  game.toLevelSelect();
  game.enter(2);
  game.run("wait 2000; tap options; wait 500; tap levelSelectBtn");
  game.play(1, 60);
  EXPECT_FALSE(stored().contains("timeCount2"));
  game.run("tap nextbtnn");
  game.play(2, 98);
  // The two seconds of the first look still count: 2 + 98 make 100 seconds and 50000 points, where
  // 98 alone would give 51020.
  EXPECT_EQ(game.text("levelscore_txt"), "50000");
}

TEST_F(RecordTest, ARoomFinishedInNoTimeScoresNothingAndStoresNothing) {
  ShellSession game(data.path());
  game.toLevelSelect();
  game.play(1, 0);
  EXPECT_EQ(game.text("levelscore_txt"), "0");
  EXPECT_EQ(stored(), (StoredValues{{"selectCnt", 8.0}}));
}

TEST_F(RecordTest, ABadValueIsAbsent) {
  for (const char* record : {
           R"({"strloc": 0, "selectCnt": 400, "timeCount1": -5, "gameScore1": -1})",
           R"({"strloc": 99, "selectCnt": 0, "timeCount1": 1e12, "loc1": "x", "loc2": 77})",
           R"({"strloc": "7", "selectCnt": "9", "timeCount1": "5", "gameScore1": null})",
           R"({"strloc": 2.5, "selectCnt": 8.5, "timeCount1": 0.5, "gameScore1": [1]})",
       }) {
    SCOPED_TRACE(record);
    data.write("Kelvane.json", record);
    ShellSession game(data.path());
    game.run(R"(wait 3000; expect combobox.txt text "english"; expect play_btn.txt text "play")");
    game.run("tap play_btn; expect levl8 frame 2; expect levl9 frame 1");
    game.play(1, 50);
    // An accepted timeCount1 would have stood as the first result; 100000 is the score for the 50
    // seconds played here.
    EXPECT_EQ(game.text("levelscore_txt"), "100000");
    EXPECT_EQ(std::get<double>(stored().at("timeCount1")), 50);
    EXPECT_EQ(std::get<double>(stored().at("gameScore1")), 100000);
  }
}

TEST_F(RecordTest, TheLargestValuesAddUpWithoutOverflow) {
  data.write("Kelvane.json", R"({"selectCnt": 9, "gameScore1": 2147483647, "gameScore2": 2147483647,
                                 "timeCount1": 2147483647, "timeCount9": 2147483647})");
  ShellSession game(data.path());
  game.toLevelSelect();
  game.play(9, 3);
  EXPECT_EQ(game.text("totalscore_mc"), "4294967294");
  // Twice 2147483647 is 4294967294 seconds, beyond a signed 32-bit integer, or 71582788 minutes
  // and 14 seconds. The three seconds played in room 9 do not replace its stored time.
  EXPECT_EQ(game.text("totaltime_mc"), "71582788:14");
}

}  // namespace
}  // namespace kelvane::test
