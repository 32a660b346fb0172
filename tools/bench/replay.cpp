/*
 * Feeds script lines to the driver, draws after each cause and files the time under the kind of
 * picture it was. run chooses the usual kind for a command, wait cuts a span of time into single
 * frames, and both go through picture, which asks samplesOfNewView whether a change of view takes
 * precedence. Stage, renderer and canvas last from line to line, so what was drawn before affects
 * the later times.
 */
#include "tools/bench/replay.h"

#include <iostream>
#include <sstream>

#include "content/content.h"
#include "shell/game.h"
#include "tools/driver/choose_room.h"

namespace kelvane {
namespace {

constexpr Time refreshPeriod = 1000.0 / 60;
/// How many other views may lie between two showings for the second to be "shortly after".
constexpr int recentViews = 3;

}  // namespace

Replay::Replay(const std::filesystem::path& dataFolder, bool verbose)
    : host_(1, dataFolder), stage_(host_, content::books()), verbose_(verbose) {
  // No view has been seen yet, so this first picture counts as a cold view and not as a frame.
  picture(timings_.frames, [this] { startGame(stage_); });
}

void Replay::run(const std::string& line) {
  line_ = line;
  // These words only choose the branch; the driver is given the whole line.
  std::istringstream words(line.substr(0, line.find('#')));
  std::string verb, first, second;
  words >> verb >> first >> second;
  if (Time ms = 0; verb == "wait" && second.empty() && std::istringstream(first) >> ms && ms >= 0) {
    wait(ms);
  } else if (verb == "tap" && !first.empty() && second.empty()) {
    // Searching for the place is the driver's work, not the game's.
    const Point at = driver_.pointOf(first);
    picture(timings_.presses, [&] { driver_.tap(at); });
  } else if (verb == "expect" || verb == "get" || verb == "targets" || verb == "shot") {
    // These commands give the stage no input, so there is no picture to time.
    driver_.require(line);
  } else {
    picture(verb == "move" ? timings_.frames : timings_.presses, [&] { driver_.require(line); });
  }
  host_.takeLog();
  if (!host_.faults().empty()) throw Driver::Failure(host_.faults().front());
}

void Replay::restartAtLevelSelect() {
  startGame(stage_);
  driver_.require("wait 3000");
  driver_.require("tap play_btn");
}

// Goes to the driver directly and not through picture, so a visit adds no samples and leaves the
// list of views alone.
void Replay::visit(int room) {
  chooseRoom(driver_, room);
  driver_.require("wait 2000");
  renderer_.draw(stage_.displayList(), canvas_);
  for (const char* line : {"tap options", "wait 1000", "tap levelSelectBtn", "wait 1000"})
    driver_.require(line);
  renderer_.draw(stage_.displayList(), canvas_);
  host_.takeLog();
}

void Replay::wait(Time ms) {
  for (const Time end = stage_.now() + ms; stage_.now() < end;) {
    const Time wake = stage_.nextWake().value_or(end);
    // Steps to the next wake but never past the end; without a wake it goes there at once. A wake
    // that is already due means the next refresh: with one always due, a wait of 40 ms steps to
    // 16.7, 33.3 and 40.
    const Time next = std::min(end, wake > stage_.now() ? wake : stage_.now() + refreshPeriod);
    picture(timings_.frames, [&] { stage_.advanceTo(next); });
  }
}

void Replay::picture(Samples& usual, const std::function<void()>& cause) {
  const Stopwatch watch;
  cause();
  const PixelBox changed = renderer_.draw(stage_.displayList(), canvas_);
  const double ms = watch.ms();
  // A picture that changes no pixel is no sample, and its view isn't noted as seen either.
  if (changed.empty()) return;
  Samples* view = samplesOfNewView();
  (view ? *view : usual).push_back(ms);
  if (verbose_) {
    const char* kind = view == &timings_.coldViews   ? "cold"
                       : view == &timings_.warmViews ? "warm"
                       : view                        ? "old"
                       : &usual == &timings_.frames  ? "frame"
                                                     : "press";
    // The last entry is the current view, because samplesOfNewView has just put or found it there.
    std::cerr << ms << '\t' << kind << '\t' << viewsSeen_.back() << '\t' << line_ << '\n';
  }
}

// Returns null if the view is the one shown last. The list holds each view once, in the order of
// their last showings.
Samples* Replay::samplesOfNewView() {
  const Clip* room = roomInPlay(stage_);
  const Clip& shown = room ? *room : stage_.root();
  const std::string view = std::string(shown.className()) + ':' + std::string(shown.label()) + ':' +
                           std::to_string(shown.frame());
  const auto seen = std::find(viewsSeen_.begin(), viewsSeen_.end(), view);
  if (seen == viewsSeen_.end()) {
    viewsSeen_.push_back(view);
    return &timings_.coldViews;
  }
  // After A, B, C, D a return to A has 3 views between and is warm; with E after D it would be 4,
  // and old.
  const auto viewsSince = viewsSeen_.end() - seen - 1;
  if (viewsSince == 0) return nullptr;
  // Moves the view to the end and keeps the others in order: B in A, B, C gives A, C, B.
  std::rotate(seen, seen + 1, viewsSeen_.end());
  return viewsSince <= recentViews ? &timings_.warmViews : &timings_.oldViews;
}

}  // namespace kelvane
