#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/events.h"
#include "stage/ref.h"

namespace kelvane {

/// Names a delay or an interval; 0 names none.
using TimerId = std::uint64_t;

/// Delays and intervals. Each ends with its owner; those due together run in the order started.
class Scheduler {
 public:
  /// A `period` of 0 runs the action once.
  TimerId start(Object& owner, Time due, Time period, Action action);
  void cancel(TimerId id);

  std::optional<Time> nextDue();
  /// Runs the timer that nextDue() told of.
  void runNext();

 private:
  struct Timer {
    TimerId id;
    Ref<Object> owner;
    Time due;
    Time period;
    Action action;
  };

  std::vector<Timer>::iterator earliest();

  std::vector<Timer> timers_;
  TimerId lastId_ = 0;
};

}  // namespace kelvane
