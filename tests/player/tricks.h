#pragma once

#include "tests/player/player.h"

namespace kelvane::test {

/// How to get past a clip that pressing around would not open: a puzzle, a keypad, a drag. It has
/// to work from any state that the clip can be in, and may find itself refused.
struct Trick {
  /// The clip's class or instance name. Its own targets are left to the trick.
  std::string name;
  /// 0 for any.
  int room = 0;
  /// The clip may go at any press or wait, and then reads as null.
  std::function<void(Player&, const Ref<Clip>&)> play;
};

/// For the initialiser of a variable, in a file of tricks/.
bool teach(Trick trick);
/// The same for a lesson that calls teach(), and has to wait until the program has started.
bool teachLater(Action lesson);

/// One trick for each row of a puzzle family's table.
template <class Row>
bool teachRows(std::span<const Row> (*rows)(),
               void (*play)(Player&, const Ref<Clip>&, const Row&)) {
  return teachLater([=] {
    for (const Row& row : rows()) {
      const auto playRow = [play, &row](Player& player, const Ref<Clip>& clip) {
        play(player, clip, row);
      };
      teach({.name = std::string(row.name), .play = playRow});
    }
  });
}

/// Null if there is none.
const Trick* trickFor(const Clip& clip, int room);

}  // namespace kelvane::test
