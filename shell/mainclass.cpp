/*
 * Wires the parts of the shell together and ties the labelled frames of its timeline to the code
 * that enters each screen. Rooms reach those parts through the RoomHost overrides, which pass
 * calls on, for example to the clock, the progress or the adverts. Entering the title makes music
 * and adverts follow the application's activation, and removeEventFun ends that until the title is
 * entered again.
 */
#include "shell/mainclass.h"

#include <utility>

#include "shell/captions.h"
#include "shell/end_screens.h"
#include "shell/games_panel.h"
#include "shell/link_buttons.h"
#include "shell/preloader.h"
#include "shell/quit_dialog.h"
#include "shell/title_screen.h"

namespace kelvane {

void Mainclass::start(Stage& stage, RoomFactory makeRoom) {
  // The artwork must hold this symbol, as the result is dereferenced as it stands.
  stage.setRoot(std::make_shared<Mainclass>(stage.host(), std::move(makeRoom)),
                *stage.findSymbol("Mainclass"));
}

// Members are built in the order of their declaration: record has to stay ahead of progress and
// languages, links ahead of rating, and rating and both services ahead of adverts.
Mainclass::Mainclass(Host& host, RoomFactory makeRoom)
    : record(host, "Kelvane"),
      progress(host, record),
      languages(record),
      music(host),
      links(host),
      bannerService(*this),
      interstitialService(*this),
      rating(*this, host, links),
      adverts(*this, bannerService, interstitialService, rating),
      levelSelect(*this),
      roomScreen(*this, std::move(makeRoom)) {
  bindCaptions(*this);
  bindLinkButtons(*this, links);
  bindFactory("hhyhhhncopy2_2598", [this] { return std::make_shared<GamesPanel>(links); });
}

void Mainclass::created() {
  const auto screen = [this](std::string_view label, Action enter) {
    onFrame(symbol().frameOf(label), std::move(enter));
  };
  onFrame(1, [this] { enterPreloader(*this); });
  screen("playPage", [this] { enterTitle(*this); });
  screen("levelpage", [this] { levelSelect.enter(); });
  screen("addlevel", [this] { roomScreen.enter(); });
  screen("escapepage", [this] { enterRoomCompleted(*this); });
  screen("scorepage", [this] { enterOverallScore(*this); });
  screen("compage", [this] { enterCompletion(*this); });

  stage().host().keepAwake();
  listen(On::BackKey, "handleKeys", [this] { openQuitDialog(child("gamesClose_mc"), music); });
}

// No screen starts blocked, not even the one that follows a room's end under the options panel.
void Mainclass::frameBuilt() {
  // The options panel's menu and level buttons leave the room without closing the panel, so what
  // it raised is taken down here.
  child("stopPanel").hide();
  child("gamesShield").hide();
}

void Mainclass::scoreFunc(int room) {
  // Stopped first, so that no further second is counted for a room that is being scored.
  roomScreen.clock.stop();
  progress.scoreFunc(room);
}

RoomHost::Totals Mainclass::totalScrCalculation() {
  gameEndVar = true;
  return progress.totalScrCalculation();
}

void Mainclass::followActivation() {
  listen(On::Activate, "onActivate", [this] {
    music.start();
    adverts.setInBackground(false);
  });
  listen(On::Deactivate, "onDeactivate", [this] {
    music.stop();
    adverts.setInBackground(true);
  });
}

void Mainclass::removeEventFun() {
  // The names have to match those given in followActivation.
  unlisten(On::Activate, "onActivate");
  unlisten(On::Deactivate, "onDeactivate");
  adverts.stopPacing();
  offerRating();
}

void Mainclass::decorefun() {
  GamesPanel::slideIn(*this);
}

}  // namespace kelvane
