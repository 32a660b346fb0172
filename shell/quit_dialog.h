#pragma once

#include "shell/music.h"
#include "stage/clip.h"

namespace kelvane {

/// The answer to the Back key. Nothing below the dialog is paused.
void openQuitDialog(Clip& dialog, Music& music);

}  // namespace kelvane
