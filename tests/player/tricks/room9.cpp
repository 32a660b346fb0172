/*
 * Taps clr and then g5, g2, g4 and g8 as a session script, by full paths.
 */
#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

void typeTheCode(Player& player, const Ref<Clip>&) {
  player.session.run("tap bgClip.clr; tap bgClip.g5; tap bgClip.g2; tap bgClip.g4; tap bgClip.g8");
}

const bool taught = teach({.name = "clr", .room = 9, .play = typeTheCode});

}  // namespace
}  // namespace kelvane::test
