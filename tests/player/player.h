#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rooms/framework/room.h"
#include "tests/support/session.h"

namespace kelvane::test {

/// Finishes any room from any state, by presses alone. It knows no walkthrough: wherever it is, it
/// does what it has left undone there for longest, and tries every item on every use spot. What
/// takes knowledge or a steady hand is a Trick.
class Player {
 public:
  explicit Player(Session& game) : session(game) {}

  /// From any screen that leads to the level select, up to the room's start.
  void enter(int room);
  /// Null unless the room screen is shown.
  Room* room() const;

  /// False if it gives up, or if the room ends first. `done` is asked after each move.
  bool playUntil(const std::function<bool()>& done);
  /// Until a press can reach what the driver path names.
  bool reach(std::string_view path);
  /// Until the room's end screen.
  bool finish();
  /// One move, without waiting for what comes of it.
  void move();
  /// Closes whatever the shell has laid over the room: a panel, a dialog, an advert. It learns
  /// which control does so by trying each on a replay of the game, once for all rooms.
  void uncoverRoom();
  /// The paths of the shell's clips that take the presses meant for the room's view.
  std::vector<std::string> covers() const;
  /// For a failure message.
  std::string whereabouts() const;

  // For tricks

  /// False if no press can reach it.
  bool tap(Object& object);
  void wait(Time ms) { session.driver.wait(ms); }
  /// Pages to the item and presses its icon; closes its panel if that opens.
  bool hold(int item);

  Session& session;
  /// The names of the tricks that have been played.
  std::set<std::string> played;

 private:
  struct Move {
    std::string name;
    std::function<void()> make;
    /// Tried after all else that is new.
    bool leaves = false;
  };

  std::vector<Move> moves();
  /// False if nothing of the shell's closes what covers the room.
  bool closeACover();
  bool closesACover(const Object& control) const;
  bool tapIcon(int item);
  std::string place() const;

  /// When each move was last made, by its place and name.
  std::map<std::string, int> lastMade_;
  int movesMade_ = 0;
};

}  // namespace kelvane::test
