#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

void clearTheShells(Player& player, const Ref<Clip>& bucket) {
  constexpr Point dish{890, 400};
  // A shell may lie under another, so each press takes whichever is on top.
  for (int round = 0; round < 4; ++round) {
    for (int k = 1; k <= 4; ++k) {
      if (!bucket || player.tap(bucket->child("stobj2"))) return;
      player.session.drag({bucket->toStage().map(bucket->child("m", k).position()), dish}, 40);
    }
  }
}

const bool taught = teach({.name = "bucket_mc", .room = 1, .play = clearTheShells});

}  // namespace
}  // namespace kelvane::test
