/*
 * Derives the timer from state and pause in one place, update, which each change calls.
 */
#include "shell/room_clock.h"

#include <utility>

namespace kelvane {

RoomClock::RoomClock(Object& owner, Action timerFunc)
    : owner_(owner), timerFunc_(std::move(timerFunc)) {}

void RoomClock::start() {
  // Only a waiting clock can start, so a late start can't revive a stopped one.
  if (state_ == State::Waiting) state_ = State::Started;
  update();
}

void RoomClock::stop() {
  state_ = State::Stopped;
  update();
}

void RoomClock::setPaused(bool paused) {
  paused_ = paused;
  update();
}

void RoomClock::update() {
  if (!owner_) return;
  if (state_ != State::Started || paused_) {
    // A pause keeps the state, so that update can run the clock again afterwards.
    owner_->cancel(tId_);
  } else if (!tId_) {
    tId_ = owner_->every(1000, timerFunc_);
  }
}

}  // namespace kelvane
