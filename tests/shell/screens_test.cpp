/*
 * Follows the player from the preloader to the final scores and back, and checks rules that hold
 * across screens: target size, stillness, page turning and the quit dialog. The tour helper calls
 * the given function with a name for each screen it visits, so such a rule is written once and
 * tried on each.
 */
#include <gtest/gtest.h>

#include "shell/game.h"
#include "shell_session.h"
#include "stage/hit_map.h"

namespace kelvane::test {
namespace {

TEST(Screens, ThePreloaderLastsAHundredTicksAndASecond) {
  ShellSession game;
  // The change falls between 2660 and 2670 ms; without the second, a hundred ticks take about
  // 1667, which is sixty a second.
  game.run("wait 2660; expect . frame 1; wait 10; expect . frame 2; wait 20");
  EXPECT_EQ(game.screen(), "playPage");
  game.run("wait 5000");
  EXPECT_EQ(game.screen(), "playPage");
  EXPECT_EQ(game.stage.nextWake(), std::nullopt) << "a still title lets the process sleep";
}

TEST(Screens, LeadFromTheTitleThroughTheLastRoomAndBack) {
  ShellSession game;
  game.toLevelSelect();
  game.run("expect levl8 frame 2; expect levl9 frame 1");
  game.play(3, 120);
  EXPECT_EQ(game.screen(), "escapepage");
  EXPECT_EQ(game.text("levelscore_txt"), "41666");
  EXPECT_EQ(game.text("rtretert_2938.txt"), "level 3 completed");
  EXPECT_EQ(roomInPlay(game.stage), nullptr);

  game.run("tap nextbtnn; expect levl9 frame 1");
  game.play(8, 3600);
  game.run("tap nextbtnn; expect levl9 frame 2");
  game.play(9, 5);
  EXPECT_EQ(game.screen(), "scorepage");
  // The 120 + 3600 + 5 seconds make 3725, shown as 62:05 because minutes do not carry into hours.
  EXPECT_EQ(game.text("totaltime_mc"), "62:05");
  EXPECT_EQ(game.text("totalscore_mc"), std::to_string(41666 + 1388 + 1000000));

  game.run("tap rateLater; tap nextbtnn1; tap box2; expect box2 frame 1; tap level_btn");
  game.play(9, 1);
  game.run("tap rateLater; tap nextbtnn1; tap Again_btn");
  EXPECT_EQ(game.screen(), "playPage");
}

TEST(Screens, ShowAnOverallTimeUnderAMinuteWithTwoDigitsEachSide) {
  const TempFolder data;
  // The record opens room 9 without any stored times, so its 59 seconds alone make up the total.
  data.write("Kelvane.json", R"({"selectCnt": 9})");
  ShellSession game(data.path());
  game.toLevelSelect();
  game.play(9, 59);
  EXPECT_EQ(game.text("totaltime_mc"), "00:59");
}

TEST(Screens, HaveTargetsThatAFingerCanHitAndNoneUnderTheBanner) {
  ShellSession game;
  game.toTitle();
  const Rect banner = game.object("banner").box();
  tour(game, [&](const std::string& screen) {
    for (const Object* target : HitMap(game.stage.root()).targets()) {
      const Rect box = target->box();
      EXPECT_GE(std::min(box.w, box.h), 72) << screen << ": " << target->path();
      EXPECT_FALSE(box.intersects(banner)) << screen << ": " << target->path();
    }
  });
}

TEST(Screens, StandStillButForTheArrowsOfTheGamesPanel) {
  ShellSession game;
  game.toTitle();
  tour(game, [&](const std::string& screen) {
    const DisplayList before = game.stage.displayList();
    game.run("wait 300");
    // The comparison cuts both ways: on screens whose name starts with games the picture has to
    // change within the 300 ms, elsewhere it has to stay the same.
    EXPECT_EQ(game.stage.displayList() == before, !screen.starts_with("games")) << screen;
  });
}

TEST(LevelSelect, TurnsOnePageAtATimeAndRemembersIt) {
  ShellSession game;
  game.toLevelSelect();
  const Object* strip = &game.object("comlevel");
  EXPECT_FALSE(game.reaches("nextlevel"));
  // The two taps 500 ms into the first turn are lost. A page is 1000 wide, so page 2 lies at -949,
  // page 5 at -3949 and page 9 at -7949; prevlevel moves towards the higher pages.
  game.run("tap prevlevel; wait 500; tap prevlevel; tap nextlevel; wait 2000");
  EXPECT_EQ(strip->x(), -949);

  for (int page = 2; page <= 8; ++page) game.run("tap prevlevel; wait 1000");
  EXPECT_EQ(strip->x(), -7949);
  EXPECT_FALSE(game.reaches("prevlevel"));
  game.run("tap levl9");
  EXPECT_EQ(game.screen(), "levelpage") << "room 9 is locked";

  game.play(5, 1);
  game.run("tap nextbtnn");
  // The strip is looked up again here, as the pointer taken above belongs to a page that has since
  // been left.
  EXPECT_EQ(game.object("comlevel").x(), -3949);
  EXPECT_TRUE(game.reaches("prevlevel") && game.reaches("nextlevel"));
}

TEST(LevelSelect, TellsTheOpenRoomOfThePageAtRest) {
  ShellSession game;
  game.toTitle();
  EXPECT_EQ(roomOnShownPage(game.stage), 0) << "the title";
  game.toLevelSelect();
  EXPECT_EQ(roomOnShownPage(game.stage), 1);
  game.run("tap prevlevel; wait 500");
  EXPECT_EQ(roomOnShownPage(game.stage), 0) << "the page is turning";
  game.run("wait 600");
  EXPECT_EQ(roomOnShownPage(game.stage), 2);
  for (int page = 3; page <= 9; ++page) game.run("tap prevlevel; wait 1000");
  EXPECT_EQ(roomOnShownPage(game.stage), 0) << "room 9 is locked";
  game.play(5, 1);
  game.run("tap nextbtnn");
  EXPECT_EQ(roomOnShownPage(game.stage), 5) << "the page of the room last played";
}

TEST(LevelSelect, ATileShowsItsRoomsPoster) {
  ShellSession game;
  game.toLevelSelect();
  EXPECT_TRUE(game.object("levl1.level1_poster").inView());
  EXPECT_FALSE(game.object("levl1.door").shown());
  EXPECT_FALSE(game.exists("levl9.level9_poster"));
}

TEST(QuitDialog, ComesOverAnyScreenAndYesExits) {
  for (const char* script : {"", "wait 3000; tap Rate_mc", "wait 3000; tap play_btn; tap levl1"}) {
    ShellSession game;
    game.run(script);
    // The second press has to leave the dialog open, as its text and yes_btn are needed right
    // after.
    game.run("back; back");
    EXPECT_EQ(game.text("aru.txt"), "are you sure");
    game.host.takeLog();
    game.run("tap yes_btn");
    EXPECT_TRUE(game.host.exitRequested());
    EXPECT_EQ(game.traced("music: stop"), 1);
  }
}

TEST(QuitDialog, FadesAfterNoUnlessBackComesAgain) {
  ShellSession game;
  game.toTitle();
  // Back comes 400 ms after the fade began and has to restore the dialog in full; 2000 ms later
  // nothing left of the fade may have hidden it.
  game.run("back; tap no_btn; wait 400; back; wait 2000");
  game.run("expect gamesClose_mc visible true; expect gamesClose_mc alpha 1");
  EXPECT_FALSE(game.reaches("play_btn"));
  game.run("tap no_btn; wait 700; expect gamesClose_mc visible false; tap play_btn");
}

}  // namespace
}  // namespace kelvane::test
