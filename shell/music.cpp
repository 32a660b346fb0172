/*
 * Starts the track only after stopping what plays, so a second start begins it again instead of
 * adding a copy.
 */
#include "shell/music.h"

namespace kelvane {

void Music::start() {
  if (playing_ || muted()) stop();
  if (muted()) return;
  playing_ = true;
  host_.trace("music: start");
  host_.playMusic();
}

void Music::stop() {
  playing_ = false;
  host_.trace("music: stop");
  host_.stopAllSounds();
}

void Music::setMuted(bool muted) {
  pauseSoundVar_ = muted;
  muted ? stop() : start();
}

}  // namespace kelvane
