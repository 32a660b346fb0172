#pragma once

#include "stage/object.h"

namespace kelvane {

/// The one clock of a visit to a room. It runs between the room's start and its end, except while
/// it is paused.
class RoomClock {
 public:
  RoomClock() = default;
  /// The clock ends with `owner`.
  RoomClock(Object& owner, Action timerFunc);

  void start();
  /// For good.
  void stop();
  void setPaused(bool paused);

 private:
  enum class State { Waiting, Started, Stopped };

  void update();

  Ref<Object> owner_;
  Action timerFunc_;
  TimerId tId_ = 0;
  State state_ = State::Waiting;
  bool paused_ = false;
};

}  // namespace kelvane
