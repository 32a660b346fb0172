/*
 * Joins the data folder, the settings and the music player behind the Host interface. Settings are
 * read once, at construction, while stores go to the folder on each call. A request to exit only
 * sets a flag, which the owner of the host has to poll.
 */
#pragma once

#include <random>

#include "host/desktop/music_player.h"
#include "host/files/data_folder.h"
#include "stage/host.h"

namespace kelvane {

class DesktopHost : public Host {
 public:
  /// Without `verbose`, only the trace's fault lines are printed.
  DesktopHost(const std::filesystem::path& dataFolder, unsigned seed, bool verbose);

  bool exitRequested() const { return exitRequested_; }

  void trace(std::string_view line) override;
  double random() override;
  StoredValues loadStore(std::string_view name) override { return data_.load(name); }
  void flushStore(std::string_view name, const StoredValues& values) override {
    data_.save(name, values);
  }
  const Settings& settings() const override { return settings_; }
  void playMusic() override { music_.play(); }
  void stopAllSounds() override { music_.stop(); }
  void openLink(std::string_view url) override;
  void keepAwake() override;
  void exit() override { exitRequested_ = true; }
  std::string processor() const override;

 private:
  // Declared before settings_, which is initialised by reading from it.
  DataFolder data_;
  Settings settings_;
  MusicPlayer music_;
  std::mt19937 chance_;
  bool verbose_;
  bool exitRequested_ = false;
};

}  // namespace kelvane
