/*
 * Sets flags and hides the objects that wait on them; a flag without state ignores both calls.
 */
#include "rooms/framework/flag.h"

#include <algorithm>
#include <utility>

namespace kelvane {

void Flag::set() const {
  if (!state_) return;
  state_->isSet = true;
  // The list is emptied before the first object is hidden, so each entry is used once.
  for (const Ref<Object>& object : std::exchange(state_->toHide, {})) {
    if (object) object->hide();
  }
}

void Flag::hides(Object& object) const {
  if (!state_) return;
  if (state_->isSet) return object.hide();
  std::erase_if(state_->toHide, [](const Ref<Object>& each) { return !each; });
  state_->toHide.emplace_back(object);
}

bool allSet(std::span<const Flag> flags) {
  return std::all_of(flags.begin(), flags.end(), [](Flag each) { return bool(each); });
}

}  // namespace kelvane
