#pragma once

#include "stage/stage.h"

namespace kelvane {

/// Puts the game on the stage, at its preloader.
void startGame(Stage& stage);

/// The shell's `bgClip`; null unless the room screen is shown.
Clip* roomInPlay(Stage& stage);

/// The room whose tile the level select shows, once its page has stopped turning and if the room
/// is open; 0 if there is none, or another screen is shown.
int roomOnShownPage(Stage& stage);

}  // namespace kelvane
