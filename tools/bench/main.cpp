/*
 * Replays a driver script inside this process, looks for memory growth over many room visits, then
 * starts the game's own program to time its start and its load at rest. The script and the growth
 * visits share one Replay, so the visits meet a renderer that has already drawn. Each step adds
 * its figures to one JSON object, which is printed only once all steps are done. An exception on
 * the way leads to a message on standard error and exit code 1 instead.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "tools/bench/real_game.h"
#include "tools/bench/replay.h"
#include "tools/driver/temp_folder.h"

namespace kelvane {
namespace {

using Json = nlohmann::ordered_json;

// Rounds to hundredths, so 3.14159 becomes 3.14. No value becomes null, which keeps the key in the
// output when a kind has no samples.
Json figure(std::optional<double> value) {
  return value ? Json(std::round(*value * 100) / 100) : Json();
}

Json spread(const Samples& samples) {
  return {{"count", samples.size()},
          {"median", figure(percentile(samples, 50))},
          {"p95", figure(percentile(samples, 95))},
          {"worst", figure(percentile(samples, 100))}};
}

void measureScript(Replay& replay, const std::filesystem::path& script, Json& figures) {
  std::ifstream file(script);
  if (!file) throw std::runtime_error(script.string() + " can't be read");
  for (std::string line; std::getline(file, line);) replay.run(line);
  const Replay::Timings& timings = replay.timings();
  figures["view_cold_ms"] = figure(percentile(timings.coldViews, 95));
  figures["view_warm_ms"] = figure(percentile(timings.warmViews, 95));
  figures["frame_ms"] = figure(percentile(timings.frames, 99));
  // This is the peak of the whole process so far, so it has to be read before the growth visits
  // can raise it.
  figures["peak_mib"] = figure(memoryMib(getpid(), "VmHWM"));
  figures["pictures_ms"] = {{"cold_views", spread(timings.coldViews)},
                            {"warm_views", spread(timings.warmViews)},
                            {"old_views", spread(timings.oldViews)},
                            {"presses", spread(timings.presses)},
                            {"frames", spread(timings.frames)}};
}

void measureGrowth(Replay& replay, const std::vector<int>& rooms, int entries, Json& figures) {
  // The script may have stopped on any screen, while a visit starts from the level select.
  replay.restartAtLevelSelect();
  // The first round fills the renderer's cache, which is not growth.
  for (const int room : rooms) replay.visit(room);
  const double before = memoryMib(getpid(), "VmRSS");
  // Visits the rooms in blocks rather than in turn. With 9 rooms and 1000 entries, i from 0 to 111
  // gives index 0, 112 gives 1008 / 1000 = 1, and 999 gives 8, so the index stays inside the list.
  for (int i = 0; i < entries; ++i) replay.visit(rooms[i * rooms.size() / entries]);
  figures["room_entries"] = entries;
  figures["growth_mib"] = figure(memoryMib(getpid(), "VmRSS") - before);
}

void measureRealGame(Json& figures) {
  // The game is looked for beside the benchmark's own executable, whatever the working directory
  // is.
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kelvane");
  Samples starts;
  for (int i = 0; i < 5; ++i) {
    // Started before the process is, so that launching and loading count too. The game is ended at
    // the close of each turn, so no two starts overlap.
    const Stopwatch watch;
    RealGame game(program);
    if (!game.nextPicture(60'000)) throw std::runtime_error("the game shows no picture");
    starts.push_back(watch.ms());
  }
  // Of five sorted samples this takes the third.
  figures["first_frame_ms"] = figure(percentile(starts, 50));
  figures["first_frame_worst_ms"] = figure(percentile(starts, 100));

  // Read only now, because the RealGame constructor may have set the variable in this process.
  const char* driver = getenv("SDL_VIDEODRIVER");
  figures["display"] = driver ? driver : "real";
  // On its stand-in for a display SDL polls instead of sleeping, which says nothing of the game.
  if (figures["display"] == "dummy") return;

  RealGame game(program);
  const auto picturesWithin = [&game](double ms) {
    int count = 0;
    // Each call gets only the time that is left, so the count ends at the deadline even if no
    // picture comes. A false adds nothing.
    for (const Stopwatch watch; watch.ms() < ms;) count += game.nextPicture(ms - watch.ms());
    return count;
  };
  // This also takes the opening's pictures out of the pipe, which would otherwise count as still
  // frames.
  picturesWithin(4000);  // by then it rests on the title
  constexpr double stillMs = 3000;
  const double cpuBefore = game.cpuMs();
  figures["still_frames"] = picturesWithin(stillMs);
  // Processor time over elapsed time: 30 ms in 3000 ms is 1 percent. Several busy threads can
  // bring it above 100.
  figures["still_cpu_percent"] = figure((game.cpuMs() - cpuBefore) / stillMs * 100);
}

}  // namespace
}  // namespace kelvane

int main(int argc, char** argv) {
  std::filesystem::path script = KELVANE_SOURCE_DIR "/tests/playthroughs/game.play";
  std::filesystem::path record;
  std::vector<int> rooms{1, 2, 3, 4, 5, 6, 7, 8, 9};
  int entries = 1000;
  bool verbose = false;
  CLI::App app("Measures Kelvane at 1920 x 1080; docs/benchmark.md explains the figures.",
               "kelvane-bench");
  app.add_option("SCRIPT", script, "The driver script to replay, instead of the whole game");
  app.add_option("--record", record, "A record to start from, which is not changed")
      ->check(CLI::ExistingFile);
  app.add_option("--entries", entries, "How often rooms are entered to look for growth")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--rooms", rooms, "Which rooms those are")
      ->delimiter(',')
      ->check(CLI::Range(1, 9));
  app.add_flag("--pictures", verbose, "List the time of every picture on standard error");
  CLI11_PARSE(app, argc, argv);

  try {
    kelvane::Json figures{{"script", script.filename()},
                          {"cores", std::thread::hardware_concurrency()}};
    // Declared before the replay, so that the folder outlives the host that stores in it.
    const kelvane::TempFolder data;  // storing is part of what a press costs
    // The record must be in place before the Replay is built, since its host opens the folder at
    // once.
    if (!record.empty()) std::filesystem::copy_file(record, data.path() / "Kelvane.json");
    kelvane::Replay replay(data.path(), verbose);
    kelvane::measureScript(replay, script, figures);
    if (entries) kelvane::measureGrowth(replay, rooms, entries, figures);
    kelvane::measureRealGame(figures);
    std::cout << figures.dump(2) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "kelvane-bench: " << error.what() << '\n';
    return 1;
  }
}
