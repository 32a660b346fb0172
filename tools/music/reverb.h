#pragma once

#include "tools/music/score.h"
#include "tools/music/sound.h"

namespace kelvane::music {

// Mixes a room's echo into `sound`, which grows by the length of the echo's tail.
void addReverb(const Reverb& reverb, Sound& sound);

}  // namespace kelvane::music
