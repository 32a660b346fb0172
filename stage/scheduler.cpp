/*
 * Holds timers in the order started and searches for the earliest. runNext() relies on nextDue()
 * having just dropped the ownerless timers and found one left.
 */
#include "stage/scheduler.h"

#include <algorithm>

#include "stage/object.h"

namespace kelvane {

TimerId Scheduler::start(Object& owner, Time due, Time period, Action action) {
  timers_.push_back({++lastId_, owner, due, period, std::move(action)});
  return lastId_;
}

void Scheduler::cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

std::optional<Time> Scheduler::nextDue() {
  std::erase_if(timers_, [](const Timer& timer) { return !timer.owner; });
  if (timers_.empty()) return std::nullopt;
  return earliest()->due;
}

void Scheduler::runNext() {
  const auto timer = earliest();
  const Action action = timer->action;  // a copy, since the action may cancel its own timer
  if (timer->period > 0) {
    // Stepping from the due time keeps the rhythm when a run is late. It is done before the
    // action, which may change `timers_`.
    timer->due += timer->period;
  } else {
    timers_.erase(timer);
  }
  action();
}

// Among equal times min_element() takes the first, so the one started first.
std::vector<Scheduler::Timer>::iterator Scheduler::earliest() {
  return std::min_element(timers_.begin(), timers_.end(),
                          [](const Timer& a, const Timer& b) { return a.due < b.due; });
}

}  // namespace kelvane
