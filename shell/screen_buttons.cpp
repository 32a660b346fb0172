/*
 * Sets up the rating and more-games buttons, whose clicks go through the shell. The handlers hold
 * it by reference, so it must outlive them.
 */
#include "shell/screen_buttons.h"

#include "shell/mainclass.h"

namespace kelvane {

void setUpRateButton(Mainclass& shell) {
  const auto ratefun2 = [&shell] { shell.offerRating(); };
  shell.child("Rate_mc").wire("ratefun2", ratefun2, On::Click);
  Clip& label = shell.child("Rate_mc.Rate");
  // The language's frame is chosen before the text is set on its field.
  label.gotoAndStop(shell.languages.strloc());
  label.field("txt").setText(shell.languages.text("IDS_TR_RATE_THIS_GAME="));
}

void setUpMoreButton(Mainclass& shell) {
  const auto decorefun = [&shell] { shell.decorefun(); };
  shell.child("more_btn").wire("decorefun", decorefun, On::Click);
}

}  // namespace kelvane
