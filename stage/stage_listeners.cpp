/*
 * Keeps stage-wide handlers with weak handles to their owners. An entry whose owner is destroyed
 * is passed over at once by any() and notify(), but leaves the list only at the next add().
 */
#include "stage/stage_listeners.h"

#include <algorithm>

#include "stage/object.h"

namespace kelvane {

bool StageListeners::Entry::is(const Object& object, On event, std::string_view name) const {
  return owner.get() == &object && listener.event == event && listener.name == name;
}

void StageListeners::add(Object& owner, Listener listener) {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
  for (const Entry& entry : entries_) {
    if (entry.is(owner, listener.event, listener.name)) return;
  }
  entries_.push_back({owner, std::move(listener)});
}

void StageListeners::remove(const Object& owner, On event, std::string_view name) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.is(owner, event, name); });
}

bool StageListeners::any(On event) const {
  return std::any_of(entries_.begin(), entries_.end(), [event](const Entry& entry) {
    return entry.owner && entry.listener.event == event;
  });
}

void StageListeners::notify(On event, const Event& details) {
  // Handlers may add or remove entries, so the loop runs on a copy: one removed meanwhile is still
  // called, one whose owner has died is not.
  std::vector<Entry> due;
  std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(due),
               [event](const Entry& entry) { return entry.listener.event == event; });
  for (const Entry& entry : due) {
    if (entry.owner) entry.listener.handler(details);
  }
}

}  // namespace kelvane
