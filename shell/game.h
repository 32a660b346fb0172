#pragma once

#include "stage/stage.h"

namespace kelvane {

/// Puts the game on the stage, at its preloader.
void startGame(Stage& stage);

/// The shell's `bgClip`; null unless the room screen is shown.
Clip* roomInPlay(Stage& stage);

}  // namespace kelvane
