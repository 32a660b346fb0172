#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage.h"
#include "tools/driver/driver.h"

namespace kelvane::test {

/// A run of the game under test, played through the driver. A command that fails ends the test,
/// and a fault line fails it.
class Session {
 public:
  struct Options {
    unsigned seed = 1;
    /// The folder of the record and the settings; nothing is stored without one.
    std::filesystem::path data;
    /// Artwork of the test's own, which is looked in before the game's.
    const art::Book* book = nullptr;
    /// Starts something else than the game.
    std::function<void(Stage&)> start;
  };

  Session() : Session(Options{}) {}
  explicit Session(const Options& options);
  virtual ~Session();

  /// Driver commands, parted by line ends or semicolons.
  void run(std::string_view script);
  /// A script of tests/playthroughs. With `from`, begins at the first line that holds it; with
  /// `until`, stops before the next line that holds that.
  void runFile(std::string_view name, std::string_view until = {}, std::string_view from = {});

  Object& object(std::string_view path) const { return driver.object(path); }
  Clip& clip(std::string_view path) const;
  std::string text(std::string_view path) const;
  bool exists(std::string_view path) const;
  /// A press can reach it.
  bool reaches(std::string_view path) const;
  /// Presses at the first point, moves through the others in steps of at most `step`, and releases.
  void drag(const std::vector<Point>& route, double step = 20);

  /// How many trace lines since the last call begin with `start`.
  int traced(std::string_view start);
  /// For a test of faults: takes them, so that they don't fail it.
  std::vector<std::string> takeFaults();

  /// Another run of the game from the same start, given all the inputs that this one has had, so
  /// that it stands where this one does. What is tried there leaves this one as it is.
  std::unique_ptr<Session> replay() const;

  HeadlessHost host;
  std::vector<const art::Book*> books;
  Stage stage;
  Driver driver;

 private:
  Options options_;
  /// The files of the data folder as they were before the game started.
  std::map<std::string, std::string> startingData_;
  size_t faultsTaken_ = 0;
};

}  // namespace kelvane::test
