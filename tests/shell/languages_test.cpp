/*
 * Tests the language tables and the chooser, then walks through the screens in each language to
 * see that texts are present, drawable and large enough. The display list supplies the text as it
 * is drawn, and the clip tree supplies the captions.
 */
#include "shell/languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "host/render/typesetter.h"
#include "shell_session.h"

namespace kelvane::test {
namespace {

TEST(LanguageTables, ALookupTakesTheFirstLineOfExactlyThatKey) {
  // The table mixes a byte order mark before the first key, a commented-out title, STAGE_10 ahead
  // of STAGE_1, a repeated key and a bar that ends the value of YES. Keys are passed with their
  // equals sign, which keeps STAGE_1 from matching STAGE_10. A key that does not start a line,
  // like NO, counts as absent and gives an empty string.
  const std::string_view table =
      "\xEF\xBB\xBF"
      "IDS_TR_PLAY=play\n\n//IDS_TR_Title=old\nIDS_TR_Title=new\n"
      "IDS_TR_STAGE_10=ten\nIDS_TR_STAGE_1= one \t\nIDS_TR_STAGE_1=again\n"
      "IDS_TR_YES=yes|IDS_TR_NO=no\n";
  EXPECT_EQ(lookUp(table, "IDS_TR_PLAY="), "play");
  EXPECT_EQ(lookUp(table, "IDS_TR_Title="), "new");
  EXPECT_EQ(lookUp(table, "IDS_TR_STAGE_1="), " one \t");
  EXPECT_EQ(lookUp(table, "IDS_TR_YES="), "yes");
  EXPECT_EQ(lookUp(table, "IDS_TR_NO="), "");
}

TEST(LanguageChooser, AChoiceShowsAtOnceAndOutlastsTheRun) {
  const TempFolder data;
  const auto expectJapanese = [](ShellSession& game) {
    EXPECT_EQ(game.text("combobox.txt"), "日本語");
    EXPECT_EQ(game.text("title1.txt"), "ケルヴェイン");
    game.run(
        R"(expect combobox.flag label "jb"; expect Rate frame 7; expect langbox visible false)");
    for (const char* path : {"play_btn.txt", "aru.txt", "yes_btn.txt", "no_btn.txt", "Rate.txt"}) {
      // In UTF-8 a character outside ASCII starts with a byte that has its top bit set, so a
      // caption left as play, whose first byte is 0x70, fails here.
      EXPECT_NE(game.text(path).at(0) & 0x80, 0) << path << " reads " << game.text(path);
    }
  };
  {
    ShellSession game(data.path());
    game.toTitle();
    game.chooseLanguage(7);
    expectJapanese(game);
    game.run("tap play_btn; wait 1");
    EXPECT_NE(game.text("gamesPanel_mc.NGD_2988.txt"), "More Escape Games");
  }
  ShellSession game(data.path());
  game.toTitle();
  expectJapanese(game);
}

TEST(LanguageChooser, FollowsTheMouseAndIgnoresAPressOnAFlag) {
  ShellSession game;
  game.toTitle();
  game.run("expect langbox visible false; move 1100 50; expect langbox visible true");
  // The pointer goes down pixel by pixel, so a gap on the way that closes the list would be
  // noticed.
  for (int y = 50; y < 300; ++y) game.run(numbered("move 1100 ", y));
  game.run(R"(tap lb5.flag; expect langbox visible true; expect combobox.txt text "english")");
  game.run("move 640 700; expect langbox visible false");
}

TEST(LanguageChooser, WorksForAFingerThatNeverHovers) {
  ShellSession game;
  game.toTitle();
  game.run("down 1100 50; up 1100 50; down 1170 148; up 1170 148");
  EXPECT_EQ(game.text("combobox.txt"), "Deutsche");
  game.run("down 1100 50; up 1100 50; expect langbox visible true");
  game.run("down 640 700; up 640 700; expect langbox visible false");
}

class EveryLanguage : public testing::TestWithParam<int> {};

TEST_P(EveryLanguage, HasEveryTextWholeAndLegible) {
  constexpr double smallestLegible = 17;  // stage pixels
  ShellSession game;
  game.toTitle();
  game.chooseLanguage(GetParam());
  EXPECT_EQ(game.clip("combobox.flag").frame(), GetParam());

  Typesetter typesetter;
  std::vector<TextRun> seen;
  tour(game, [&](const std::string& screen) {
    for (const DrawItem& item : game.stage.displayList()) {
      const auto* run = std::get_if<TextRun>(&item.content);
      if (!run || std::find(seen.begin(), seen.end(), *run) != seen.end()) continue;
      seen.push_back(*run);
      SCOPED_TRACE(screen + ": " + run->text);
      const Typesetter::Fit fit = typesetter.fit(*run);
      EXPECT_EQ(fit.missingGlyphs, 0);
      EXPECT_FALSE(fit.overflows);
      // The drawn size counts, not the style's: 30 shrunk by 0.8 and scaled by 0.75 is 18 and
      // passes, while a scale of 0.7 gives 16.8 and fails.
      EXPECT_GE(run->style.size * fit.shrink * std::abs(item.matrix.d), smallestLegible);
    }
  });
  EXPECT_GT(seen.size(), 80u);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::Range(1, languageCount + 1),
                         [](const auto& row) { return std::string(languageAt(row.param).code); });

void collectCaptions(const Clip& clip, std::set<std::string_view>& classes) {
  for (const auto& child : clip.children()) {
    if (!child->inView()) continue;
    if (const Clip* inner = child->asClip()) collectCaptions(*inner, classes);
    const TextField* field = child->asTextField();
    if (!field || field->name() != "txt") continue;
    EXPECT_NE(field->text(), "") << field->path();
    // The set holds views, so the names must outlive it. A clip without a class name has its text
    // checked but is not counted.
    if (!clip.className().empty()) classes.insert(clip.className());
  }
}

TEST(Captions, AllFortyThreeComeIntoViewAndNoneIsBlank) {
  ShellSession game;
  game.toTitle();
  std::set<std::string_view> classes;
  tour(game, [&](const std::string&) { collectCaptions(game.stage.root(), classes); });
  EXPECT_EQ(classes.size(), 43u) << testing::PrintToString(classes);
}

}  // namespace
}  // namespace kelvane::test
