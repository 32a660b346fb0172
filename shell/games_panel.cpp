/*
 * Slides the panel over the shell and scrolls its list of links one row per press. upFun and
 * downFun read where the list stands, ask step to move it, and swap the two arrows near the ends.
 * step lets one move run at a time through movePanVar_. The shield clip belongs to the shell, so
 * the panel reaches it through its parent.
 */
#include "shell/games_panel.h"

#include "stage/stage.h"

namespace kelvane {
namespace {

constexpr double shownY = 364;
constexpr double parkedY = 1500;
constexpr Time slideMs = 700;
constexpr int entryCount = 17;
constexpr double rowHeight = 162;

}  // namespace

void GamesPanel::slideIn(Clip& shell) {
  // Until the panel is in, what it is about to cover would take the presses meant for the panel.
  Object& shield = shell.child("gamesShield");
  shield.show();
  shell.child("gamesPanel_mc").tween({.y = shownY, .ms = slideMs, .done = [&shield] {
                                        shield.hide();
                                      }});
}

void GamesPanel::created() {
  child("up_mc").wire("upFun", [this] { upFun(); });
  child("down_mc").wire("downFun", [this] { downFun(); });
  for (const char* button : {"up_mc", "down_mc"}) {
    child(button).tween({.scale = 1.2, .ms = 500, .ease = Ease::InOut, .yoyo = true, .pause = 200});
  }
  // The list starts at this end; the first step up shows the button again.
  child("down_mc").hide();
  for (int k = 1; k <= entryCount; ++k) {
    links_.wire(child("clip_mc.link", k), "linkAddFun", numbered("link.game", k), On::Press);
  }
  child("close_mc").wire("closeBtnFun", [this] {
    parent()->child("gamesShield").hide();  // the slide in, if still under way, ends here
    tween({.y = parkedY, .ms = slideMs});
  });
}

void GamesPanel::upFun() {
  const double listY = child("clip_mc").y();
  stage().host().trace(numbered("up=", static_cast<int>(listY)));
  if (listY > -1000) step(-rowHeight, "down_mc");
  // listY is the position before the step. From -950 both tests hold: the list goes on to -1112,
  // and up_mc gives way to down_mc.
  if (listY < -900) {
    child("down_mc").show();
    child("up_mc").hide();
  }
}

void GamesPanel::downFun() {
  const double listY = child("clip_mc").y();
  stage().host().trace(numbered("down=", static_cast<int>(listY)));
  if (listY < 1030) step(rowHeight, "up_mc");
  // The mirror case: from 1020 the list still moves to 1182, and down_mc is then hidden.
  if (listY > 1000) {
    child("down_mc").hide();
    child("up_mc").show();
  }
}

void GamesPanel::step(double by, std::string_view opposite) {
  // A press during the 500 ms of a move is dropped. Otherwise list.y() would be read halfway, and
  // the list would come to rest off its 162-unit rows.
  if (movePanVar_) return;
  movePanVar_ = true;
  child(opposite).show();
  Clip& list = child("clip_mc");
  const auto endPanFun = [this] { movePanVar_ = false; };
  list.tween({.y = list.y() + by, .ms = 500, .done = endPanFun});
}

}  // namespace kelvane
