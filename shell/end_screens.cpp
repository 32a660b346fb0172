/*
 * Fills and wires the three screens that follow a finished room or the finished game. Each
 * function writes its scores, if it has any, into the fields of the screen, gives the buttons
 * their way onward through showScreen, and sets up the shared rate and more buttons last. The
 * clips are looked up by name on the shell, so the matching screen must be in place before the
 * call.
 */
#include "shell/end_screens.h"

#include "shell/mainclass.h"
#include "shell/screen_buttons.h"
#include "stage/check_box.h"

namespace kelvane {

void enterRoomCompleted(Mainclass& shell) {
  shell.field("levelscore_txt").setText(std::to_string(shell.progress.gameScore(shell.lev)));
  // The level select opens at the page last shown; nothing here moves it on to the next room.
  shell.child("nextbtnn").wire("nextfunc", [&shell] { shell.showScreen("levelpage"); });
  setUpRateButton(shell);
  setUpMoreButton(shell);
}

void enterOverallScore(Mainclass& shell) {
  const RoomHost::Totals totals = shell.totalScrCalculation();
  shell.field("totaltime_mc").setText(totals.time);
  shell.field("totalscore_mc").setText(totals.score);
  shell.child("nextbtnn1").wire("nextfunc1", [&shell] { shell.showScreen("compage"); });
  shell.removeEventFun();
  setUpRateButton(shell);
  setUpMoreButton(shell);
}

void enterCompletion(Mainclass& shell) {
  shell.child("Again_btn").wire("againfunc", [&shell] {
    // The music is stopped and final_refresh has run before playPage is entered.
    shell.music.stop();
    shell.final_refresh();
    shell.showScreen("playPage");
  });
  const auto levelFun = [&shell] { shell.showScreen("levelpage"); };
  shell.child("level_btn").wire("levelFun", levelFun, On::Click);
  const auto ratefun2 = [&shell] { shell.offerRating(); };
  shell.child("rate_btn").wire("ratefun2", ratefun2, On::Click);
  for (const char* button : {"try_btn", "try_btn2"}) {
    shell.links.wire(shell.child(button), "tryFun", "link.developer");
  }
  for (int i = 1; i <= 3; ++i) {
    // A child that is not a CheckBox is passed over and keeps its format.
    if (auto* box = dynamic_cast<CheckBox*>(&shell.child("box", i))) {
      box->setLabelFormat(35, 0xffffff);
    }
  }
  setUpRateButton(shell);
  setUpMoreButton(shell);
}

}  // namespace kelvane
