/*
 * Plays the part of two advert services with clips under the root. A load sets a flag if the
 * matching identifier was not empty, and a show tests that flag before it reveals its clip, so the
 * identifiers have to be set before the load, and the load has to come before the show. Both
 * interstitials close through the same helper, which hides the clip and then runs the caller's
 * action.
 */
#include "shell/advert_stand_ins.h"

#include <utility>

#include "stage/stage.h"

namespace kelvane {
namespace {

// `closed` is copied into the handler because the click comes after this has returned; the advert
// is held by reference and must outlive the handler.
void showUntilClosed(Clip& advert, const Action& closed) {
  advert.show();
  const auto close = [&advert, closed] {
    advert.hide();
    closed();
  };
  advert.child("closeAd").wire("closeAd", close, On::Click);
}

}  // namespace

void BannerStandIn::setAdUnits(std::string_view banner, std::string_view interstitial) {
  trace("setAdUnits");
  hasBannerUnit_ = !banner.empty();
  hasInterstitialUnit_ = !interstitial.empty();
}

void BannerStandIn::showBanner() {
  trace("showBanner");
  root_.child("banner").setVisible(hasBannerUnit_);
}

bool BannerStandIn::isInterstitialReady() {
  trace(ready_ ? "isInterstitialReady yes" : "isInterstitialReady no");
  return ready_;
}

void BannerStandIn::showInterstitial() {
  trace("showInterstitial");
  // Clearing ready_ as it is read makes one load good for one showing.
  if (std::exchange(ready_, false)) showUntilClosed(root_.child("interstitial"), [] {});
}

void BannerStandIn::loadInterstitial() {
  trace("loadInterstitial");
  ready_ = hasInterstitialUnit_;
}

void BannerStandIn::trace(const std::string& call) const {
  root_.stage().host().trace("ads: " + call);
}

void InterstitialStandIn::setLogLevel(std::string_view level) {
  trace("setLogLevel " + std::string(level));
}

void InterstitialStandIn::setPublisherKey(std::string_view key) {
  trace("setPublisherKey");
  hasKey_ = !key.empty();
}

void InterstitialStandIn::loadInterstitials() {
  trace("loadInterstitials");
  loaded_ = hasKey_;
}

void InterstitialStandIn::showInterstitial() {
  trace("showInterstitial");
  if (!loaded_) return;
  showUntilClosed(root_.child("pacedInterstitial"), [this] {
    trace("hidden");
    // hidden_ is read when the advert closes, so listeners set while it is open are the ones told.
    hidden_();
  });
  trace("shown");
  shown_();
}

void InterstitialStandIn::setListeners(Action shown, Action hidden) {
  trace("setListeners");
  shown_ = std::move(shown);
  hidden_ = std::move(hidden);
}

void InterstitialStandIn::trace(const std::string& call) const {
  root_.stage().host().trace("paced ads: " + call);
}

}  // namespace kelvane
