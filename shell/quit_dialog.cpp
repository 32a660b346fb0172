#include "shell/quit_dialog.h"

#include "stage/stage.h"

namespace kelvane {
namespace {

constexpr Point shownAt{559.95, 323.9};
constexpr double parkedY = 1500;

}  // namespace

void openQuitDialog(Clip& dialog, Music& music) {
  dialog.stopTweens();  // or a fade that is under way would take it away again
  dialog.setAlpha(1);
  dialog.show();
  dialog.moveTo(shownAt);

  dialog.child("yes_btn").wire("yesFunclose1", [&dialog, &music] {
    music.stop();
    dialog.stage().host().exit();
  });
  dialog.child("no_btn").wire("noFunclose1", [&dialog] {
    const auto park = [&dialog] {
      dialog.hide();
      dialog.moveTo({dialog.x(), parkedY});
    };
    dialog.tween({.alpha = 0, .ms = 700, .done = park});
  });
}

}  // namespace kelvane
