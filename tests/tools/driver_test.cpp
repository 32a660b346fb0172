/*
 * Feeds command lines to the driver of a Workbench and checks the answers, the notes that a press
 * leaves and the picture that a shot writes. Each test builds its own bench, so clips, traces and
 * notes don't carry over. Within a test the lines share one bench and see what earlier ones left
 * behind.
 */
#include <gmock/gmock.h>

#include "tests/support/workbench.h"
#include "tools/driver/temp_folder.h"

namespace kelvane::test {
namespace {

using testing::HasSubstr;

TEST(Driver, AnswersWithOneLineOfJson) {
  Workbench bench;
  bench.clip("outer").wire("press", [] {});
  bench.host.trace("hello");
  const std::pair<const char*, const char*> cases[] = {
      {"get Counter",
       R"({"ok":true,"class":"Counter","frame":1,"label":null,"visible":true,"alpha":1,"rotation":0,)"
       R"("text":null,"children":["mover"],"origin":[400,100],"box":[350,50,100,100],"point":[400,100]})"},
      {"targets",
       R"({"ok":true,"targets":[{"path":"outer","point":[150,100],"box":[50,50,200,100]},)"
       R"({"path":"box","point":[1005,600],"box":[850,550,310,100]}]})"},
      {R"(expect words text "a # b"  # a comment)", R"({"ok":true})"},
      {"log", R"({"ok":true,"lines":["hello"]})"},
      {"log", R"({"ok":true,"lines":[]})"}};
  // The order counts: the first `log` hands out "hello" and empties the log, so the second finds
  // no lines.
  for (const auto& [line, answer] : cases) EXPECT_EQ(bench.driver.run(line)->text, answer);
  // A line without a command gives no answer at all, not an empty one.
  EXPECT_FALSE(bench.driver.run("  # only a comment"));
}

TEST(Driver, SaysWhatIsWrongWithABadLine) {
  Workbench bench;
  const std::pair<const char*, const char*> cases[] = {
      {"jump s2", "unknown command jump"},
      {"wait", "usage: wait MS"},
      {"wait -5", "usage: wait MS"},
      {"wait nan", "usage: wait MS"},
      {"down 1 2 3", "usage: down X Y"},
      {"tap 1 x", "usage: tap X Y, or tap PATH"},
      {"back now", "usage: back"},
      {"tap outer.nobody", "there is no outer.nobody"},
      {"get outer..inner", "there is no"},
      {"tap ghost", "no press can reach ghost"},
      {"expect pin colour 1", "unknown field colour"},
      {"expect pin frame two", "not a JSON value"},
      {"expect pin frame 2", "frame of pin is 1, not 2"},
      {"shot /nowhere/a.png", "cannot write /nowhere/a.png"},
      {"get \xff", "there is no"}};
  for (const auto& [line, error] : cases) {
    const Driver::Answer answer = *bench.driver.run(line);
    EXPECT_FALSE(answer.ok) << line;
    EXPECT_THAT(answer.text, HasSubstr(error));
  }
}

TEST(Driver, TapsThePartOfAThingThatIsNotCovered) {
  Workbench bench;
  // The note is written only if the press reaches `inner` itself, not `pin` or `hand`.
  bench.clip("inner").wire("press", bench.note("inner"));
  bench.clip("pin").moveTo({90, 100});
  bench.clip("hand").moveTo({100, 100});
  bench.run("tap inner");
  EXPECT_EQ(bench.notes, "inner");
}

TEST(Driver, ShootsAPngOfTheStagesSize) {
  const TempFolder folder;
  Workbench().run("shot " + (folder.path() / "a b.png").string());
  // A PNG has 8 bytes of signature and 4 of length before "IHDR", hence offset 12. Width and
  // height follow, highest byte first: 0x0500 is 1280 and 0x02d0 is 720. The length 12 is given
  // because the text holds zero bytes.
  EXPECT_EQ(folder.read("a b.png").substr(12, 12), std::string("IHDR\0\0\x05\0\0\0\x02\xd0", 12));
}

}  // namespace
}  // namespace kelvane::test
