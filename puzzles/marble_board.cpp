/*
 * Lets a marble be dragged along four routes of cells, each ending at its own hole. A press on a
 * route's first cell brings the marble there and listens for moves and the release; moves light
 * the cells in turn, and the release judges the route. Progress is kept per route in reached_,
 * while the room's flags decide at creation which routes are already done and need no wiring.
 */
#include "puzzles/marble_board.h"

#include <cmath>
#include <map>

namespace kelvane::puzzles {
namespace {

constexpr int unlit = 1;
constexpr int lit = 2;
constexpr Time markMs = 300;
/// The marble is tried this often along its way, in the board's units.
constexpr double rollStep = 8;

class MarbleBoard : public Puzzle {
 public:
  using Puzzle::Puzzle;

 private:
  void created() override {
    for (const MarblePath& path : marblePaths()) {
      const bool home = roomHas({path.sets});
      child(path.mark).setVisible(home);
      if (home) continue;
      cell(path.cells.front()).wire("clickfn", [this, &path](const Event& event) {
        pickUp(path, event.at);
      });
    }
  }

  Clip& cell(int number) { return child("p", number); }
  Clip& ball() { return child("ball_mc"); }

  void pickUp(const MarblePath& path, Point at) {
    stopListening();  // The last drag's release may have been lost.
    ball().moveTo(toLocal(at));
    ball().show();
    listen(On::Move, "roll", [this, &path](const Event& event) { roll(path, toLocal(event.at)); });
    listen(On::Release, "drop", [this, &path] { drop(path); });
  }

  void stopListening() {
    unlisten(On::Move, "roll");
    unlisten(On::Release, "drop");
  }

  /// A finger's positions come far apart, so the marble passes through the places between them.
  void roll(const MarblePath& path, Point to) {
    walkBetween(ball().position(), to, rollStep, [&](Point at) {
      ball().moveTo(at);
      touchCell(path);
    });
  }

  void touchCell(const MarblePath& path) {
    size_t& reached = reached_[&path];
    // The loop ends at the cell now due, so a later one touched early counts for nothing. With
    // cells {2, 6, 7, 8} and two passed, i runs from 0 to 2: cell 7 makes reached 3, cell 8 is not
    // looked at, and cell 2 is only lit again.
    for (size_t i = 0; i <= reached && i < path.cells.size(); ++i) {
      if (!ball().overlaps(cell(path.cells[i]))) continue;
      cell(path.cells[i]).gotoAndStop(lit);
      reached = std::max(reached, i + 1);
      return;
    }
    if (ball().overlaps(child("kit5"))) unlight(path);
  }

  void unlight(const MarblePath& path) {
    for (const int number : path.cells) cell(number).gotoAndStop(unlit);
  }

  void drop(const MarblePath& path) {
    stopListening();
    if (reached_[&path] < path.cells.size() || !ball().overlaps(child(path.hole)))
      return unlight(path);
    cell(path.cells.front()).off(On::Press, "clickfn");
    // Copied into the delayed step below, which may run after the board has been left and so must
    // not use this.
    const Flag home = room().flagNamed(path.sets);
    if (path.setsAtOnce) home.set();
    room().earn(
        *this, markMs, [home] { home.set(); }, [this, &path] { child(path.mark).show(); });
  }

  /// How many of each path's cells have been passed in order. Unlighting them takes none back.
  std::map<const MarblePath*, size_t> reached_;
};

}  // namespace

std::span<const MarblePath> marblePaths() {
  // Static, since the wired handlers hold references to these rows and reached_ uses their
  // addresses as keys.
  static const MarblePath paths[] = {
      {.cells = {1, 2, 3, 4, 5}, .hole = "whole", .mark = "hit1", .sets = "o1", .setsAtOnce = true},
      {.cells = {2, 6, 7, 8}, .hole = "whole2", .mark = "hit2", .sets = "o2"},
      {.cells = {9, 3, 10}, .hole = "whole3", .mark = "hit3", .sets = "o3"},
      {.cells = {11, 12, 13}, .hole = "whole4", .mark = "hit4", .sets = "o4"},
  };
  return paths;
}

void bindMarbleBoard(Room& room) {
  bindPuzzle<MarbleBoard>(room, "lev5_puzz6");
}

}  // namespace kelvane::puzzles
