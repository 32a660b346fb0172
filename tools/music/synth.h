#pragma once

#include "tools/music/score.h"
#include "tools/music/sound.h"

namespace kelvane::music {

// Renders one turn of an endless loop: whatever still rings at the end of the score is heard at
// the start. The peak is set to -9 dBFS, which leaves room for sound effects on top.
Sound renderLoop(const Score& score);

}  // namespace kelvane::music
