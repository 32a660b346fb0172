#include "shell/room_screen.h"

#include <utility>

#include "shell/mainclass.h"
#include "shell/options_panel.h"

namespace kelvane {

RoomScreen::RoomScreen(Mainclass& shell, RoomFactory makeRoom)
    : shell_(shell), makeRoom_(std::move(makeRoom)) {}

void RoomScreen::enter() {
  const auto optionsFunc = [this] { openOptionsPanel(shell_); };
  shell_.child("options").wire("optionsFunc", optionsFunc, On::Click);
  startFunc();
}

void RoomScreen::startFunc() {
  Clip& container = shell_.child("cont_mc");
  clock = RoomClock(container, [this] { shell_.progress.timerFunc(shell_.lev); });

  const std::string className = numbered("level", shell_.lev);
  const art::Symbol* symbol = shell_.stage().findSymbol(className);
  const std::shared_ptr<Clip> room = makeRoom_(className, shell_);
  if (!room || !symbol) {
    shell_.stage().fault(container, "has no room " + className);
    showOphide(false);  // the options panel is the way out
    return;
  }
  bgClip_ = *room;
  container.add(room, *symbol);
}

// A room's handler may run on after it has left the screen, so these two don't insist on it.

void RoomScreen::showOphide(bool shown) {
  if (Clip* ophide = shell_.find("ophide")) ophide->setVisible(shown);
}

void RoomScreen::hideOptions() {
  if (Clip* options = shell_.find("options")) options->hide();
}

}  // namespace kelvane
