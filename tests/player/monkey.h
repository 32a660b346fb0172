#pragma once

#include <random>
#include <set>

#include "tests/player/player.h"

namespace kelvane::test {

/// Presses, drags and Back keys at random, many of them moments apart. Now and then it lets the
/// player make a sensible move, so that the mischief reaches every step of a room.
class Monkey {
 public:
  /// `sense` is the share of the inputs that the player makes.
  Monkey(Player& player, unsigned seed, double sense)
      : player_(player), session_(player.session), chance_(seed), sense_(sense) {}

  /// Stops early if the room screen is left, and says how many inputs it gave. A broken rule of
  /// the bar fails the test.
  int playInRoom(int inputs);
  /// Anything at all, on whatever screen is shown. Stops early if it quits the game.
  int playAnywhere(int inputs);

 private:
  bool odds(double share) { return std::uniform_real_distribution()(chance_) < share; }
  double between(double low, double high) {
    return std::uniform_real_distribution(low, high)(chance_);
  }
  Point anywhere() { return {between(0, 1280), between(0, 720)}; }
  Point onATarget(const Object& within);
  void input(const Object& within);
  void drag(Point from);
  void pause();
  void checkBar();

  Player& player_;
  Session& session_;
  std::mt19937 chance_;
  double sense_;
  Ref<Room> watched_;
  std::set<int> everInBar_;
  std::set<int> gone_;
};

}  // namespace kelvane::test
