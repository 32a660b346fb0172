/*
 * Sets up the title at each entry, undoing what the game's end left behind: the end flag, and the
 * activation listeners that removeEventFun took away.
 */
#include "shell/title_screen.h"

#include "shell/language_chooser.h"
#include "shell/mainclass.h"
#include "shell/screen_buttons.h"

namespace kelvane {

void enterTitle(Mainclass& shell) {
  // The preloader sets the timeline playing, so it has to be halted here.
  shell.stop();
  startfunloc(shell);
  setUpRateButton(shell);
  shell.gameEndVar = false;
  shell.adverts.mainAdCallFun();
  shell.child("play_btn").wire("playfun", [&shell] {
    shell.adverts.startPacing();
    shell.showScreen("levelpage");
  });
  shell.music.start();
  shell.adverts.resetPacing();
  shell.followActivation();
}

}  // namespace kelvane
