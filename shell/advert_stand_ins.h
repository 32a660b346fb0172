#pragma once

#include "shell/services.h"
#include "stage/clip.h"

// What takes the place of the two advert services. Each traces every call, never an identifier,
// and shows the shell's own pictures, but only if it has been given its identifier.
namespace kelvane {

class BannerStandIn final : public BannerService {
 public:
  explicit BannerStandIn(Clip& root) : root_(root) {}

  void setAdUnits(std::string_view banner, std::string_view interstitial) override;
  void showBanner() override;
  bool isInterstitialReady() override;
  void showInterstitial() override;
  void loadInterstitial() override;

 private:
  void trace(const std::string& call) const;

  Clip& root_;
  bool hasBannerUnit_ = false;
  bool hasInterstitialUnit_ = false;
  bool ready_ = false;
};

class InterstitialStandIn final : public InterstitialService {
 public:
  explicit InterstitialStandIn(Clip& root) : root_(root) {}

  void setLogLevel(std::string_view level) override;
  void setPublisherKey(std::string_view key) override;
  void loadInterstitials() override;
  void showInterstitial() override;
  void setListeners(Action shown, Action hidden) override;

 private:
  void trace(const std::string& call) const;

  Clip& root_;
  bool hasKey_ = false;
  bool loaded_ = false;
  Action shown_ = [] {};
  Action hidden_ = [] {};
};

}  // namespace kelvane
