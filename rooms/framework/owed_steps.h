#pragma once

#include <vector>

#include "stage/clip.h"

namespace kelvane {

/// What the player has earned through a clip and not yet been given. The room keeps these, so
/// that they outlive the clip.
class OwedSteps {
 public:
  explicit OwedSteps(Clip& room) : room_(room) {}

  struct Step {
    /// Runs once, whatever happens. The clip may be gone by then.
    Action give;
    /// Runs after that, if the clip is still there.
    Action moveOn;
  };

  /// The step runs in `ms`, or as soon as the room has left the clip's view.
  void after(Clip& clip, Time ms, Step step);
  /// `give` runs if the room leaves the clip's view before forget().
  void hold(Clip& clip, Action give);
  void forget(const Clip& clip);

  /// Runs the steps of clips that are gone.
  void settleOrphans();
  /// Runs the timed steps of what is inside `container` without waiting.
  void settleInside(const Clip& container);

 private:
  struct Debt {
    Ref<Clip> clip;
    Step step;
    TimerId timer = 0;
    unsigned serial = 0;
  };

  template <class IsDue>
  void settle(const IsDue& isDue);

  Clip& room_;
  std::vector<Debt> debts_;
  unsigned lastSerial_ = 0;
};

}  // namespace kelvane
