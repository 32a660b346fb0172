/*
 * Implements the game's host for a browser: requests go through to one JavaScript object, while
 * settings and random numbers are served from members.
 */
#pragma once

#include <emscripten/val.h>

#include <random>

#include "stage/host.h"

namespace kelvane {

/// Passes what the game asks for on to the page's `Platform` (page/platform.js).
class WebHost : public Host {
 public:
  explicit WebHost(emscripten::val platform);

  void trace(std::string_view line) override;
  double random() override;
  StoredValues loadStore(std::string_view name) override;
  void flushStore(std::string_view name, const StoredValues& values) override;
  const Settings& settings() const override { return settings_; }
  void playMusic() override { platform_.call<void>("playMusic"); }
  void stopAllSounds() override { platform_.call<void>("stopMusic"); }
  void openLink(std::string_view url) override;
  void keepAwake() override { platform_.call<void>("keepAwake"); }
  void exit() override { platform_.call<void>("exit"); }
  std::string processor() const override { return platform_.call<std::string>("processor"); }

 private:
  // Has to stand before `chance_`: members are built in the order they are declared, and the seed
  // of `chance_` is asked of this object.
  emscripten::val platform_;
  Settings settings_;
  std::mt19937 chance_;
};

}  // namespace kelvane
