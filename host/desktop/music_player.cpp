/*
 * Opens the sound device and loops the embedded track, or closes both again. A failure is printed
 * and the game goes on; once the device has failed to open, later calls to play give up at once.
 */
#include "host/desktop/music_player.h"

#include <SDL_mixer.h>

#include <iostream>
#include <utility>

#include "content/content.h"

namespace kelvane {

void MusicPlayer::play() {
  stop();
  if (deviceMissing_) return;
  deviceOpen_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 4096) == 0;
  if (!deviceOpen_) {
    deviceMissing_ = true;
    std::cerr << "kelvane: there is no sound device, so the game is silent.\n";
    return;
  }
  const std::string_view sound = content::backgroundTrack();
  track_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(sound.data(), static_cast<int>(sound.size())), 1);
  if (!track_ || Mix_PlayMusic(track_, -1) != 0) {
    std::cerr << "kelvane: the music can't be played: " << Mix_GetError() << '\n';
  }
}

void MusicPlayer::stop() {
  // The music is freed before its device is closed; the cleared fields make a second stop do
  // nothing.
  if (track_) Mix_FreeMusic(std::exchange(track_, nullptr));
  if (std::exchange(deviceOpen_, false)) Mix_CloseAudio();
}

}  // namespace kelvane
