/*
 * Runs the level select: places the strip at the current page, opens the tiles of the rooms
 * reached so far, and turns the pages. cc_ outlives a visit to the screen, so enter finds the page
 * where the player left it. During a turn both page buttons are unwired and turning_ is set; the
 * end of the slide undoes both.
 */
#include "shell/level_select.h"

#include "shell/mainclass.h"
#include "shell/screen_buttons.h"

namespace kelvane {
namespace {

// The buttons are named for the way that the strip moves, not the page.
constexpr std::string_view backButton = "nextlevel";
constexpr std::string_view forwardButton = "prevlevel";

// Pages lie 1000 units apart: page 0 puts the strip at 51, page 2 at -1949.
double stripX(int page) {
  return 51 - 1000 * page;
}

}  // namespace

void LevelSelect::enter() {
  turning_ = false;
  setUpMoreButton(shell_);
  Clip& strip = shell_.child("coml.comlevel");
  strip.moveTo({stripX(cc_), strip.y()});
  showPageButtons();
  bigf();
  for (int room = 1; room <= shell_.progress.selectCnt(); ++room) unlock(strip.child("levl", room));
}

int LevelSelect::openRoomAtRest() const {
  const int room = cc_ + 1;
  return !turning_ && room <= shell_.progress.selectCnt() ? room : 0;
}

void LevelSelect::unlock(Clip& tile) {
  const int room = tile.number();
  tile.gotoAndStop(2);
  // A room without a poster symbol, such as "level3_poster" for room 3, keeps its door but can
  // still be pressed.
  if (const art::Symbol* poster = tile.stage().findSymbol(numbered("level", room) + "_poster")) {
    tile.child("door").hide();
    tile.child("picture").add(*poster);
  }
  tile.wire("levelSelected", [this, room] {
    shell_.lev = room;
    shell_.showScreen("addlevel");
  });
}

void LevelSelect::bigf() {
  shell_.child(backButton).wire("nextfunction", [this] { turnPage(-1); });
  shell_.child(forwardButton).wire("prevlevelfun", [this] { turnPage(1); });
}

void LevelSelect::turnPage(int by) {
  // Unwiring both buttons keeps a second press from changing cc_ in mid-slide.
  shell_.child(backButton).unwire();
  shell_.child(forwardButton).unwire();
  cc_ += by;
  turning_ = true;
  const auto turned = [this] {
    turning_ = false;
    bigf();
  };
  shell_.child("coml.comlevel").tween({.x = stripX(cc_), .ms = 1000, .done = turned});
  // cc_ already holds the new page, so the buttons change as the slide starts. Hiding them at the
  // ends is what keeps cc_ within 0 to roomCount - 1.
  showPageButtons();
}

void LevelSelect::showPageButtons() {
  shell_.child(backButton).setVisible(cc_ > 0);
  shell_.child(forwardButton).setVisible(cc_ < roomCount - 1);
}

}  // namespace kelvane
