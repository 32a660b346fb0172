#pragma once

#include "shell/services.h"
#include "stage/object.h"

namespace kelvane {

/// Shows the rating prompt, unless the player has rated this version.
void rateFun(RatingService& rating);

/// Sets the services up, and decides when an interstitial is due.
class Adverts {
 public:
  /// `root` owns the pacing's timer and listeners.
  Adverts(Object& root, BannerService& banner, InterstitialService& paced, RatingService& rating)
      : root_(root), banner_(banner), paced_(paced), rating_(rating) {}

  /// Sets the three services up, once in a run.
  void mainAdCallFun();
  void interAdFun();

  /// From now on an interstitial follows every 30 seconds without a press.
  void startPacing();
  void stopPacing();
  /// Stops it, and forgets all that it has counted and been told.
  void resetPacing();
  void setInBackground(bool inBackground) { adTimer_ = inBackground; }

 private:
  /// One tick of the pacing.
  void adCallFun();

  Object& root_;
  BannerService& banner_;
  InterstitialService& paced_;
  RatingService& rating_;

  bool adCallVar_ = false;  // the services are set up
  TimerId adId_ = 0;
  int adCnt_ = 0;           // ticks since the last press
  bool adDisplay_ = false;  // a paced interstitial is on screen
  bool adTimer_ = false;    // the application is in the background
};

}  // namespace kelvane
