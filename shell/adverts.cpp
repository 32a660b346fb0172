/*
 * Sets up the advert and rating services once, then counts quiet ticks to decide when a paced
 * interstitial is due. A repeating timer on the root drives the count, a press puts it back to
 * zero, and it stands still while an advert is on screen or the application is in the background.
 * resetPacing installs the listeners that keep adDisplay_ true to the screen, so it has to run
 * before pacing can notice its own adverts.
 */
#include "shell/adverts.h"

#include <utility>

#include "shell/links.h"
#include "stage/stage.h"

namespace kelvane {
namespace {

constexpr Time tickMs = 3000;
constexpr int ticksToAnAdvert = 10;
constexpr const char* ratingTitle = "Rate This App";

}  // namespace

void rateFun(RatingService& rating) {
  if (!rating.hasRatedCurrentVersion()) rating.showPrompt(ratingTitle, "Please rate my app!");
}

void Adverts::mainAdCallFun() {
  if (std::exchange(adCallVar_, true)) return;
  Host& host = root_.stage().host();
  banner_.setAdUnits(settingOf(host, "ads.bannerUnit"), settingOf(host, "ads.interstitialUnit"));
  banner_.showBanner();

  rating_.create({.storeId = "",
                  .title = ratingTitle,
                  .message = "If you like this app, please rate it!",
                  .rate = "Rate Now",
                  .later = "Ask Me Later",
                  .decline = "Don't ask again",
                  .days = 0,
                  .launches = 6,
                  .events = 0});
  if (host.processor() == "ARM") {
    root_.listen(On::Activate, "handleActivate", [this, &host] {
      rating_.applicationLaunched();
      host.keepAwake();
    });
  }

  paced_.setLogLevel("info");
  paced_.setPublisherKey(settingOf(host, "ads.publisherKey"));
  paced_.loadInterstitials();
}

void Adverts::interAdFun() {
  // One call does one of the two: if nothing is ready it loads, and a later call can show the
  // result.
  banner_.isInterstitialReady() ? banner_.showInterstitial() : banner_.loadInterstitial();
}

void Adverts::startPacing() {
  adId_ = root_.every(tickMs, [this] { adCallFun(); });
  root_.listen(On::Press, "checkClickFun", [this] { adCnt_ = 0; });
}

// The count is kept, so a restart after 4 quiet ticks needs 6 more; resetPacing clears it.
void Adverts::stopPacing() {
  root_.cancel(adId_);
  root_.unlisten(On::Press, "checkClickFun");
}

void Adverts::resetPacing() {
  stopPacing();
  adCnt_ = 0;
  adDisplay_ = adTimer_ = false;
  paced_.setListeners([this] { adDisplay_ = true; }, [this] { adDisplay_ = false; });
}

void Adverts::adCallFun() {
  if (adDisplay_ || adTimer_) return;
  // Ten ticks of 3000 ms make 30 seconds. The count runs on after an advert, so without a press
  // the next one is due at 20.
  if (++adCnt_ % ticksToAnAdvert == 0) paced_.showInterstitial();
}

}  // namespace kelvane
