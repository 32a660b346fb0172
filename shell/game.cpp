#include "shell/game.h"

namespace kelvane {

void startGame(Stage& stage) {
  stage.setRoot(std::make_shared<Clip>(), *stage.findSymbol("Mainclass"));
}

Clip* roomInPlay(Stage&) {
  return nullptr;
}

}  // namespace kelvane
