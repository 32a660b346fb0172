#pragma once

#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "host/files/data_folder.h"
#include "stage/host.h"

namespace kelvane {

/// A machine without window, sound or browser, whose chance comes from a seed.
class HeadlessHost : public Host {
 public:
  /// With an empty `dataFolder` nothing is read or stored.
  explicit HeadlessHost(unsigned seed = 1, const std::filesystem::path& dataFolder = {});

  /// The trace since the last call.
  std::vector<std::string> takeLog() { return std::exchange(log_, {}); }
  /// Every fault line so far.
  const std::vector<std::string>& faults() const { return faults_; }
  /// Is told each trace line as it is written, while the game is still in the call that wrote it.
  void watchTrace(std::function<void(std::string_view)> watcher) { watcher_ = std::move(watcher); }
  bool exitRequested() const { return exitRequested_; }

  void trace(std::string_view line) override;
  double random() override;
  StoredValues loadStore(std::string_view name) override;
  void flushStore(std::string_view name, const StoredValues& values) override;
  const Settings& settings() const override { return settings_; }
  // The game traces each of these itself.
  void playMusic() override {}
  void stopAllSounds() override {}
  void openLink(std::string_view) override {}
  void keepAwake() override {}
  void exit() override { exitRequested_ = true; }
  std::string processor() const override;

 private:
  std::optional<DataFolder> data_;
  Settings settings_;
  std::mt19937 chance_;
  std::vector<std::string> log_;
  std::vector<std::string> faults_;
  std::function<void(std::string_view)> watcher_;
  bool exitRequested_ = false;
};

}  // namespace kelvane
