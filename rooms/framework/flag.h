#pragma once

#include <span>
#include <vector>

#include "stage/object.h"

namespace kelvane {

/// A step of a room that has been done: false at first, and only ever set. A Flag is a handle, so
/// its copies are the same flag; one made from nothing is no flag, and is never set.
class Flag {
 public:
  struct State {
    bool isSet = false;
    std::vector<Ref<Object>> toHide;
  };

  Flag() = default;
  explicit Flag(State& state) : state_(&state) {}

  explicit operator bool() const { return state_ && state_->isSet; }
  /// True also where no flag is asked for.
  bool allows() const { return !state_ || state_->isSet; }
  void set() const;
  /// Hides the object now if the flag is set, and otherwise when it is.
  void hides(Object& object) const;

 private:
  State* state_ = nullptr;
};

bool allSet(std::span<const Flag> flags);

/// The frame that a clip shows once a flag is set.
struct FrameOnce {
  Flag flag;
  int frame;
};

}  // namespace kelvane
