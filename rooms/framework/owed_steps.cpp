/*
 * Keeps a list of debts, each tied to a clip and settled by timer, on request or once the clip is
 * gone. A debt without a timer is a held one, which forget() can drop.
 */
#include "rooms/framework/owed_steps.h"

#include <algorithm>

namespace kelvane {

template <class IsDue>
void OwedSteps::settle(const IsDue& isDue) {
  // One at a time, since a step may add or settle others.
  for (;;) {
    const auto found = std::find_if(debts_.begin(), debts_.end(), isDue);
    if (found == debts_.end()) return;
    Debt debt = std::move(*found);
    // Taken off the list before it runs, so a nested settle cannot run it twice.
    debts_.erase(found);
    room_.cancel(debt.timer);
    if (debt.step.give) debt.step.give();
    if (debt.clip && debt.step.moveOn) debt.step.moveOn();
  }
}

void OwedSteps::after(Clip& clip, Time ms, Step step) {
  // The callback needs a key before the timer's id is known. Held debts keep serial 0, which no
  // timer looks for.
  const unsigned serial = ++lastSerial_;
  const TimerId timer = room_.after(
      ms, [this, serial] { settle([serial](const Debt& debt) { return debt.serial == serial; }); });
  debts_.push_back({clip, std::move(step), timer, serial});
}

void OwedSteps::hold(Clip& clip, Action give) {
  forget(clip);
  debts_.push_back({clip, {std::move(give)}});
}

void OwedSteps::forget(const Clip& clip) {
  std::erase_if(debts_, [&](const Debt& debt) { return !debt.timer && debt.clip.get() == &clip; });
}

void OwedSteps::settleOrphans() {
  settle([](const Debt& debt) { return !debt.clip; });
}

void OwedSteps::settleInside(const Clip& container) {
  settle(
      [&](const Debt& debt) { return debt.timer && debt.clip && debt.clip->isInside(container); });
}

}  // namespace kelvane
