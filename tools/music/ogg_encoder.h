#pragma once

#include <string>

#include "tools/music/sound.h"

namespace kelvane::music {

// Returns the bytes of an Ogg Vorbis file; the same sound always gives the same bytes.
// Throws std::runtime_error if the encoder cannot be set up.
std::string encodeOgg(const Sound& sound);

}  // namespace kelvane::music
