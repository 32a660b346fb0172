/*
 * Tests DataFolder on real files in a temporary folder: what it stores, what it makes of
 * unreadable files and interrupted writes, and which settings it takes. Errors go to a string
 * stream, so that the messages can be checked too.
 */
#include "host/files/data_folder.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "host/common/json_files.h"
#include "tools/driver/temp_folder.h"

namespace kelvane::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

class DataFolderTest : public testing::Test {
 protected:
  TempFolder folder;
  std::ostringstream errors;
  // Built from the two members above, so it must be declared after them.
  DataFolder data{folder.path(), errors};
};

TEST_F(DataFolderTest, GivesBackWhatWasStoredInAFolderThatItMakes) {
  const StoredValues values{{"strloc", 7.0}, {"loc1", "日本語"}, {"half", 0.5}};
  DataFolder(folder.path() / "new/deeper", errors).save("Kelvane", values);
  // A second DataFolder reads the values, so they must come from disk.
  EXPECT_EQ(DataFolder(folder.path() / "new/deeper", errors).load("Kelvane"), values);
  // A record that was never stored is no error: it loads empty, without a message.
  EXPECT_TRUE(data.load("Kelvane").empty());
  EXPECT_EQ(errors.str(), "");
}

TEST_F(DataFolderTest, SetsEveryUnreadableFileAsideUntouched) {
  // Cut-off JSON, an empty file, an array instead of an object, bytes that aren't UTF-8, and a
  // valid object followed by 2 MiB of spaces, wrong only by its size. The length 3 is given
  // because a zero byte would otherwise end the string.
  const std::string broken[] = {R"({"strloc": 7)", "", "[1]", std::string("\xff\0\x01", 3),
                                "{}" + std::string(2 << 20, ' ')};
  int count = 0;
  for (const std::string& text : broken) {
    folder.write("Kelvane.json", text);
    EXPECT_TRUE(data.load("Kelvane").empty());
    data.save("Kelvane", {{"strloc", 2.0}});
    // The first gets the bare name and the next ones -2 to -5, so no earlier file is overwritten.
    const std::string aside =
        "Kelvane.json.unreadable" + (++count > 1 ? '-' + std::to_string(count) : "");
    EXPECT_TRUE(folder.read(aside) == text) << aside;
    EXPECT_THAT(errors.str(), HasSubstr(aside));
  }
}

TEST_F(DataFolderTest, ReportsAFailedWriteAndKeepsTheOldRecord) {
  data.save("Kelvane", {{"strloc", 2.0}});
  // Writes to /dev/full fail as on a full disk. The link stands where save() writes the new record
  // before it replaces the old one.
  std::filesystem::create_symlink("/dev/full", folder.path() / "Kelvane.json.new");
  data.save("Kelvane", {{"strloc", 3.0}});
  EXPECT_THAT(errors.str(), HasSubstr("was not written: No space left"));
  EXPECT_EQ(data.load("Kelvane"), (StoredValues{{"strloc", 2.0}}));
}

TEST_F(DataFolderTest, AKillWhileStoringLeavesTheOldRecordOrTheNew) {
  // Of different lengths, so that one written over the other would show.
  const StoredValues records[] = {{{"strloc", 1.0}}, {{"loc1", std::string(20'000, 'x')}}};
  data.save("Kelvane", records[0]);
  for (int round = 0; round < 1000; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Ends the child, whose loop has no exit, if the test process dies first.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(ready[1]);
      for (int i = round;; ++i) data.save("Kelvane", records[i % 2]);
    }
    // The read below returns 0 only once no write end is open: the parent closes its own here, the
    // child when it is about to store.
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // Grows from 0 to 1998 microseconds over the rounds, so that the kill hits different moments
    // of a save.
    usleep(round * 2);
    kill(child, SIGKILL);
    // Once the child is gone, nothing can write during the load.
    waitpid(child, nullptr, 0);
    const StoredValues found = data.load("Kelvane");
    ASSERT_TRUE(found == records[0] || found == records[1]) << round << ": " << errors.str();
  }
}

TEST_F(DataFolderTest, BadSettingsAreNamedAndGiveTheDefaults) {
  // Several values contain "secret" or begin like the key, so the last check shows that messages
  // don't repeat them. One bad setting drops the whole file, even beside a good one.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"link.developer\": secret}", "line 2 is not valid JSON"},
      {"[]", "not a JSON object"},
      {R"({"link.developer": 1e999})", "too large"},
      {R"({"link.developer": 3})", R"("link.developer" is not a text)"},
      {R"({"link.developer": "https://a.example", "link.typo": ""})", R"(no setting "link.typo")"},
      {R"({"link.developer": "file:///secret"})", "not an http or https address"},
      {R"({"link.developer": "https://a.example -secret"})", "not an http or https address"},
      {R"({"ads.bannerUnit": "secret"})", R"("ads.bannerUnit" is not an ad unit)"},
      {R"({"ads.interstitialUnit": "secretunit-1111222233334444-5555666677"})", "not an ad unit"},
      {R"({"ads.interstitialUnit": "secret unit1111222233334444/5555666677"})", "not an ad unit"},
      {R"({"ads.publisherKey": "5ECRE7AB-0000-4000-8000-00000000C0DE"})", "not a UUID"},
      {R"({"ads.publisherKey": "5ec2e7ab-0000-4000-8000-00000000c0de-secret"})", "not a UUID"}};
  for (const auto& [text, message] : cases) {
    folder.write("settings.json", text);
    errors.str("");
    EXPECT_EQ(data.settings(), defaultSettings());
    EXPECT_THAT(errors.str(), HasSubstr(message));
    EXPECT_THAT(errors.str(), Not(AnyOf(HasSubstr("secret"), HasSubstr("5ec"), HasSubstr("5EC"))));
  }
  // A comment line is accepted, but the slashes inside a quoted address must not start one.
  folder.write("settings.json",
               "// mine\n{\"link.developer\": \"https://a.example/?b=c\",\n"
               "\"ads.bannerUnit\": \"any-prefix-1111222233334444/5555666677\",\n"
               "\"ads.publisherKey\": \"5ec2e7ab-0000-4000-8000-00000000c0de\"}");
  EXPECT_EQ(data.settings().at("link.developer"), "https://a.example/?b=c");
  EXPECT_EQ(data.settings().at("ads.bannerUnit"), "any-prefix-1111222233334444/5555666677");
  EXPECT_EQ(data.settings().at("ads.publisherKey"), "5ec2e7ab-0000-4000-8000-00000000c0de");
}

}  // namespace
}  // namespace kelvane::test
