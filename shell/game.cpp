/*
 * Starts the shell with makeRoom as its source of rooms, and answers questions about it through
 * the stage's root, with null or 0 if that is no Mainclass.
 */
#include "shell/game.h"

#include "rooms/rooms.h"
#include "shell/mainclass.h"

namespace kelvane {

void startGame(Stage& stage) {
  Mainclass::start(stage, makeRoom);
}

Clip* roomInPlay(Stage& stage) {
  auto* shell = dynamic_cast<Mainclass*>(&stage.root());
  return shell ? shell->roomScreen.bgClip() : nullptr;
}

int roomOnShownPage(Stage& stage) {
  auto* shell = dynamic_cast<Mainclass*>(&stage.root());
  return shell && shell->label() == "levelpage" ? shell->levelSelect.openRoomAtRest() : 0;
}

}  // namespace kelvane
