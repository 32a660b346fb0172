/*
 * Builds a game on a headless host, feeds it driver commands and turns leftover faults into test
 * failures when it is destroyed. The constructor reads the data folder before it starts the game,
 * so that replay() can later fill a fresh folder with the same files and repeat every input.
 * Commands go through Driver::require, and the trace and the faults come back from the host. Log
 * lines and faults are handed out once.
 */
#include "tests/support/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <utility>

#include "content/content.h"
#include "shell/game.h"
#include "stage/text_field.h"
#include "tools/driver/paths.h"
#include "tools/driver/temp_folder.h"

namespace kelvane::test {
namespace {

std::vector<const art::Book*> booksWith(const art::Book* own) {
  std::vector<const art::Book*> books(content::books().begin(), content::books().end());
  // The first place lets a test's own symbols win over the game's. The books are held by pointer
  // and have to outlive the session.
  if (own) books.insert(books.begin(), own);
  return books;
}

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  if (folder.empty()) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Binary mode keeps the bytes as they are, so that a replay starts from identical files.
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
  }
  return files;
}

/// A folder that holds these files before anything else is made.
struct FilledFolder : TempFolder {
  explicit FilledFolder(const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) write(name, text);
  }
};

class Replay : private FilledFolder, public Session {
 public:
  // FilledFolder stands first among the bases, so the files are in place before Session starts the
  // game on them, and the folder is removed only after the session has ended.
  Replay(Options options, const std::map<std::string, std::string>& files, bool hasData)
      : FilledFolder(files), Session(withData(std::move(options), hasData)) {}

 private:
  Options withData(Options options, bool hasData) const {
    // A run without a data folder is replayed without one, although the base class has made a
    // folder anyway.
    options.data = hasData ? FilledFolder::path() : std::filesystem::path();
    return options;
  }
};

}  // namespace

Session::Session(const Options& options)
    : host(options.seed, options.data),
      books(booksWith(options.book)),
      stage(host, books),
      driver(stage, host),
      options_(options),
      startingData_(filesIn(options.data)) {
  // This has to come after startingData_ is filled, as the game may write to the folder from its
  // first moment on.
  options.start ? options.start(stage) : startGame(stage);
}

std::unique_ptr<Session> Session::replay() const {
  auto again = std::make_unique<Replay>(options_, startingData_, !options_.data.empty());
  for (const std::string& input : driver.inputs()) again->driver.require(input);
  return again;
}

Session::~Session() {
  const std::vector<std::string> faults = takeFaults();
  // The set reports a repeated fault once. Faults that a test has taken with takeFaults() are no
  // longer among these.
  for (const std::string& fault : std::set(faults.begin(), faults.end())) ADD_FAILURE() << fault;
}

void Session::run(std::string_view script) {
  while (!script.empty()) {
    const size_t end = std::min(script.find_first_of(";\n"), script.size());
    driver.require(script.substr(0, end));
    // The last command may have no separator, so the cut is limited to what is left: "tap a;tap b"
    // loses 6 characters, then 5.
    script.remove_prefix(std::min(end + 1, script.size()));
  }
}

void Session::runFile(std::string_view name, std::string_view until, std::string_view from) {
  std::ifstream file(std::filesystem::path(KELVANE_SOURCE_DIR) / "tests/playthroughs" / name);
  if (!file) throw Driver::Failure("there is no playthrough " + std::string(name));
  for (std::string line; std::getline(file, line);) {
    if (line.find(from) == line.npos) continue;
    // An empty text is found in every line, so after the first match all further lines pass the
    // check above. The matching line itself is run too, unless it holds `until`.
    from = {};
    if (!until.empty() && line.find(until) != line.npos) return;
    driver.require(line);
  }
  if (!until.empty()) throw Driver::Failure("no line holds " + std::string(until));
}

Clip& Session::clip(std::string_view path) const {
  if (Clip* found = object(path).asClip()) return *found;
  throw Driver::Failure(std::string(path) + " is not a clip");
}

std::string Session::text(std::string_view path) const {
  if (const TextField* field = object(path).asTextField()) return field->text();
  throw Driver::Failure(std::string(path) + " is not a text field");
}

bool Session::exists(std::string_view path) const {
  return !resolvePath(stage.root().stage(), path).empty();
}

bool Session::reaches(std::string_view path) const {
  try {
    driver.pointOf(path);
    return true;
  } catch (const Driver::Failure&) {
    return false;
  }
}

void Session::drag(const std::vector<Point>& route, double step) {
  // The route needs at least one point. In the loop the first point gives no steps, as the pointer
  // is already there.
  Point at = route.front();
  driver.move(at);
  driver.down(at);
  for (const Point& to : route) {
    const Point from = at;
    // Rounded up so that no step is longer than `step`: 50 units with a step of 20 make 3 moves of
    // about 16.7, each 16 ms after the last.
    const int steps = static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / step));
    for (int i = 1; i <= steps; ++i) {
      at = {std::lerp(from.x, to.x, double(i) / steps), std::lerp(from.y, to.y, double(i) / steps)};
      driver.wait(16);
      driver.move(at);
    }
  }
  driver.up(at);
}

int Session::traced(std::string_view start) {
  const std::vector<std::string> lines = host.takeLog();
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [start](const auto& line) { return line.starts_with(start); }));
}

std::vector<std::string> Session::takeFaults() {
  const std::vector<std::string>& all = host.faults();
  // The host keeps its full list, and only the mark moves on: with 2 of 5 faults taken, this
  // returns the last 3 and sets the mark to 5.
  return {all.begin() + std::exchange(faultsTaken_, all.size()), all.end()};
}

}  // namespace kelvane::test
