#pragma once

#include <string>
#include <string_view>

#include "stage/events.h"

// The three outside services, as far as the shell relies on them.
namespace kelvane {

/// A banner, and the interstitials that follow solved steps.
class BannerService {
 public:
  virtual void setAdUnits(std::string_view banner, std::string_view interstitial) = 0;
  /// At the bottom centre, for the rest of the run.
  virtual void showBanner() = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;
  virtual void loadInterstitial() = 0;

 protected:
  ~BannerService() = default;
};

/// The interstitials that an idle player gets.
class InterstitialService {
 public:
  virtual void setLogLevel(std::string_view level) = 0;
  virtual void setPublisherKey(std::string_view key) = 0;
  virtual void loadInterstitials() = 0;
  virtual void showInterstitial() = 0;
  /// In place of the earlier ones.
  virtual void setListeners(Action shown, Action hidden) = 0;

 protected:
  ~InterstitialService() = default;
};

class RatingService {
 public:
  struct Setup {
    /// Empty for the game's own page.
    std::string storeId;
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
    std::string decline;
    // What has to pass before the service asks of its own accord.
    int days = 0;
    int launches = 0;
    int events = 0;
  };

  virtual void create(const Setup& setup) = 0;
  virtual void applicationLaunched() = 0;
  virtual bool hasRatedCurrentVersion() = 0;
  virtual void showPrompt(std::string_view title, std::string_view message) = 0;

 protected:
  ~RatingService() = default;
};

}  // namespace kelvane
