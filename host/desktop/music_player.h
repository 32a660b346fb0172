#pragma once

struct _Mix_Music;

namespace kelvane {

/// Loops the background track. The sound device is open only while it plays, so that a silent
/// game costs nothing; without a device the game is silent.
class MusicPlayer {
 public:
  MusicPlayer() = default;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;
  ~MusicPlayer() { stop(); }

  void play();
  void stop();

 private:
  _Mix_Music* track_ = nullptr;
  bool deviceOpen_ = false;
  bool deviceMissing_ = false;
};

}  // namespace kelvane
