/*
 * Opens and closes the options panel over a room, and wires its buttons anew at each opening.
 * Pausing the clock, raising `stopPanel` and sliding the panel go together in setOpen, so that
 * they can't get out of step.
 */
#include "shell/options_panel.h"

#include <utility>

#include "shell/mainclass.h"

namespace kelvane {
namespace {

constexpr Point shownAt{554.1, 360.15};
constexpr Point parkedAt{554, -479.85};

void setOpen(Mainclass& shell, bool open) {
  const Point to = open ? shownAt : parkedAt;
  shell.roomScreen.clock.setPaused(open);
  shell.child("stopPanel").setVisible(open);
  shell.child("optionsPanel").tween({.x = to.x, .y = to.y, .ms = 500});
}

void showMusicState(Mainclass& shell) {
  // Frame 2 shows the muted state, frame 1 the sounding one.
  shell.child("optionsPanel.sound").gotoAndStop(shell.music.muted() ? 2 : 1);
}

}  // namespace

void openOptionsPanel(Mainclass& shell) {
  shell.interAdFun();
  setOpen(shell, true);

  Clip& panel = shell.child("optionsPanel");
  const auto onClick = [&](std::string_view button, std::string_view name, Handler handler) {
    panel.child(button).wire(name, std::move(handler), On::Click);
  };
  onClick("closeOp", "closeOptionsPanel", [&shell] { setOpen(shell, false); });
  onClick("menuBtn", "menuFunc", [&shell] {
    shell.music.stop();
    shell.showScreen("playPage");
  });
  onClick("levelSelectBtn", "optionsLevSel", [&shell] { shell.showScreen("levelpage"); });
  onClick("sound", "muteFunc", [&shell] {
    shell.music.setMuted(!shell.music.muted());
    showMusicState(shell);
  });
  // The key depends on the room in play: in room 3 it is "link.walkthrough3".
  shell.links.wire(panel.child("walk_mc"), "walkFun", numbered("link.walkthrough", shell.lev));
  showMusicState(shell);
}

}  // namespace kelvane
