/*
 * Plays scripted sessions of the shell and checks its adverts, rating prompt and links through
 * trace lines and visible objects. Settings reach a session as a settings.json written before the
 * session is built, in a folder declared first so that it outlives the session. Both lines() and
 * traced() empty the log, so a check sees just what was traced since the check before it, and the
 * order of the checks matters.
 */
#include <gmock/gmock.h>

#include "shell/mainclass.h"
#include "shell_session.h"

namespace kelvane::test {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* identifiers = R"({"ads.bannerUnit": "secretunit-1111222233334444/5555666677",
    "ads.interstitialUnit": "secretunit-1111222233334444/8888999900",
    "ads.publisherKey": "5ec2e7ab-0000-4000-8000-00000000c0de"})";
constexpr const char* paced = "paced ads: showInterstitial";

TEST(Adverts, WithoutIdentifiersEveryCallIsMadeAndNothingIsShown) {
  ShellSession game;
  game.toLevelSelect();
  game.enter(1);
  game.run("tap step; tap options; wait 30000");
  // Lines that begin with "paced ads: " don't pass this filter, as the prefix has to stand at the
  // very start of a line.
  EXPECT_THAT(
      game.lines("ads: "),
      ElementsAre("ads: setAdUnits", "ads: showBanner", "ads: isInterstitialReady no",
                  "ads: loadInterstitial", "ads: isInterstitialReady no", "ads: loadInterstitial"));
  // The check above has emptied the log, so a count of 0 means that the way back to the menu set
  // nothing up again.
  game.run("expect banner visible false; tap menuBtn");
  EXPECT_EQ(game.traced("ads: "), 0) << "the services are set up once";
}

TEST(Adverts, WithIdentifiersTheyShowCanBeClosedAndKeepTheSecret) {
  const TempFolder data;
  data.write("settings.json", identifiers);
  ShellSession game(data.path());
  game.toLevelSelect();
  game.enter(1);
  game.run("expect banner visible true; tap step; expect interstitial visible false; tap step");
  EXPECT_FALSE(game.reaches("exit"));
  game.run("tap interstitial.closeAd; wait 30000; expect pacedInterstitial visible true");
  EXPECT_THAT(game.lines(""), Each(Not(AnyOf(HasSubstr("secret"), HasSubstr("5ec2e7ab")))));

  // Three times the pacing interval passes while the advert is still open. Only the 30 seconds
  // after it is closed count, which gives exactly one more.
  game.run("wait 90000");
  EXPECT_EQ(game.traced(paced), 0) << "nothing is counted behind an advert";
  game.run("tap pacedInterstitial.closeAd; wait 30000");
  EXPECT_EQ(game.traced(paced), 1);
}

TEST(Adverts, ArePacedByThirtySecondsWithoutAPress) {
  ShellSession game;
  const auto advertsIn = [&](std::string_view script) {
    game.run(script);
    return game.traced(paced);
  };
  EXPECT_EQ(advertsIn("wait 90000"), 0) << "on the title";
  EXPECT_EQ(advertsIn("tap play_btn; wait 29900"), 0);
  // With the wait before, 60,100 ms have passed since the press, so the adverts due at 30,000 and
  // 60,000 ms both fall into this wait.
  EXPECT_EQ(advertsIn("wait 30200"), 2);
  // 75 seconds pass, but a press after every 25 starts the interval afresh.
  EXPECT_EQ(advertsIn("wait 25000; tap 5 5; wait 25000; tap 5 5; wait 25000; tap 5 5"), 0);
  EXPECT_EQ(advertsIn("deactivate; wait 90000; activate"), 0);

  game.play(8, 1);
  game.run("tap nextbtnn");
  game.play(9, 1);
  // The count also covers the rooms played since the last check, as nothing has taken their traces
  // yet.
  EXPECT_EQ(advertsIn("tap rateLater; tap nextbtnn1; tap level_btn; wait 90000"), 0);
  game.run("deactivate");
  EXPECT_EQ(game.traced("music: stop"), 0) << "the game has ended";
  game.play(9, 1);
  EXPECT_EQ(advertsIn("tap rateLater; tap nextbtnn1; tap Again_btn; tap play_btn; wait 30000"), 1);
}

TEST(Rating, IsOfferedUntilThePlayerHasRated) {
  const TempFolder data;
  data.write("settings.json", R"({"link.store": "https://example.org/kelvane"})");
  {
    // The block ends this session before the next one opens the same folder, where it must find
    // that the player has rated.
    ShellSession game(data.path());
    game.run(R"(wait 3000; tap Rate_mc; expect ratePrompt.message text "Please rate my app!")");
    game.run("tap rateLater; tap Rate_mc; tap rateNow");
    EXPECT_THAT(game.lines("link: "), ElementsAre("link: open https://example.org/kelvane"));
  }
  ShellSession game(data.path());
  game.run("wait 3000; tap Rate_mc; expect ratePrompt visible false");
}

TEST(Rating, AsksUnbiddenAtEverySixthLaunchUntilItIsDeclined) {
  ShellSession game;
  game.toTitle();
  const auto asksWithin = [&](int launches) {
    for (int i = 0; i < launches; ++i) {
      // Without a data folder nothing would be stored between sessions, so launches are counted up
      // within one.
      dynamic_cast<Mainclass&>(game.stage.root()).rating.applicationLaunched();
    }
    return game.object("ratePrompt").shown();
  };
  for (const char* answer : {"tap rateLater", "tap rateNever"}) {
    EXPECT_FALSE(asksWithin(5));
    EXPECT_TRUE(asksWithin(1));
    game.run(answer);
  }
  // Twenty launches pass the 6th, 12th and 18th, so a prompt that still came would be up by now.
  EXPECT_FALSE(asksWithin(20));
}

TEST(Links, ASetOneOpensAndAnUnsetOneIsDimmedAndOnlyTraced) {
  const TempFolder data;
  data.write("settings.json", R"({"link.walkthrough6": "https://example.org/6"})");
  ShellSession game(data.path());
  game.toLevelSelect();
  game.enter(6);
  game.run("tap options; wait 500; expect walk_mc alpha 1; tap walk_mc; tap levelSelectBtn");
  game.enter(5);
  game.run("tap options; wait 500; tap walk_mc");
  EXPECT_LT(game.object("walk_mc").alpha(), 0.7);
  EXPECT_THAT(game.lines("link: "), ElementsAre("link: open https://example.org/6",
                                                "link: link.walkthrough5 is not set"));
}

}  // namespace
}  // namespace kelvane::test
