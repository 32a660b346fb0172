#pragma once

#include "rooms/framework/room_host.h"
#include "shell/advert_stand_ins.h"
#include "shell/adverts.h"
#include "shell/languages.h"
#include "shell/level_select.h"
#include "shell/links.h"
#include "shell/music.h"
#include "shell/progress.h"
#include "shell/rating_dialog.h"
#include "shell/record.h"
#include "shell/room_screen.h"
#include "stage/stage.h"

namespace kelvane {

/// The root of the display tree. Each frame of its timeline is a screen; it owns the parts that
/// outlive the screens, and is all that a room sees of them.
class Mainclass final : public Clip, public RoomHost {
 public:
  /// Puts a new shell on the stage, at its preloader.
  static void start(Stage& stage, RoomFactory makeRoom);

  Mainclass(Host& host, RoomFactory makeRoom);

  void interAdFun() override { adverts.interAdFun(); }
  void showOphide(bool shown) override { roomScreen.showOphide(shown); }
  void startClock(int) override { roomScreen.clock.start(); }
  void stopClock(int) override { roomScreen.clock.stop(); }
  void hideOptions() override { roomScreen.hideOptions(); }
  void incFunc() override { progress.incFunc(lev); }
  void scoreFunc(int room) override;
  void showScreen(std::string_view label) override { gotoAndStop(label); }
  Totals totalScrCalculation() override;
  void removeEventFun() override;
  void decorefun() override;
  void final_refresh() override { progress.final_refresh(); }

  /// Music and advert pacing follow the application into the background, until the game's end.
  void followActivation();
  void offerRating() { rateFun(rating); }

  Record record;
  Progress progress;
  Languages languages;
  Music music;
  Links links;

  BannerStandIn bannerService;
  InterstitialStandIn interstitialService;
  RatingDialog rating;
  Adverts adverts;

  LevelSelect levelSelect;
  RoomScreen roomScreen;

  /// The room in play, or last played.
  int lev = 1;
  /// The overall score has been shown since the title was.
  bool gameEndVar = false;

 private:
  void created() override;
  void frameBuilt() override;
};

}  // namespace kelvane
