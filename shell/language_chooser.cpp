/*
 * Shows the current language in the box, opens the list on hover or press, and applies the entry
 * that is pressed. The number of an entry is its index in the language table, and choosing one
 * passes that index on to the record, the box and the captions.
 */
#include "shell/language_chooser.h"

#include "shell/captions.h"
#include "shell/mainclass.h"
#include "shell/screen_buttons.h"

namespace kelvane {
namespace {

void showLanguage(Clip& holder, int index) {
  holder.field("txt").setText(languageAt(index).name);
  holder.child("flag").gotoAndStop(languageAt(index).flag);
}

void choose(Mainclass& shell, Clip& entry) {
  // The choice is stored first because getLanguage, further down, reads its texts in the current
  // language.
  shell.languages.loadcook(entry.number(), entry.child("flag").frame());
  showLanguage(shell.child("combobox"), entry.number());
  setUpRateButton(shell);
  getLanguage(shell);
  shell.child("langbox").hide();
}

}  // namespace

void startfunloc(Mainclass& shell) {
  Clip& box = shell.child("combobox");
  Clip& list = shell.child("langbox");
  showLanguage(box, shell.languages.strloc());
  list.hide();

  const auto over_fun = [&list] { list.show(); };
  for (Clip* part : {&box, &list}) {
    part->on(On::Over, "over_fun", over_fun);
    part->on(On::Out, "out_fun", [&list] { list.hide(); });
  }
  box.wire("over_fun", over_fun);  // a finger does not hover

  for (int index = 1; index <= languageCount; ++index) {
    Clip& entry = list.child("lb", index);
    showLanguage(entry, index);
    entry.wire("click_fun", [&shell, &entry](const Event& press) {
      // The handler sits on the whole entry, but a press chooses only if it lands on a text field;
      // one on the flag does nothing.
      if (press.target->asTextField()) choose(shell, entry);
    });
  }
}

}  // namespace kelvane
