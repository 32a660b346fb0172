#pragma once

#include <optional>
#include <vector>

#include "stage/events.h"
#include "stage/ref.h"
#include "stage/scheduler.h"

namespace kelvane {

enum class Ease { Out, InOut, Linear };

/// Takes the given properties from what they are to what is given.
struct Tween {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  Time ms = 0;
  Ease ease = Ease::Out;
  /// Goes there and back without end, resting `pause` at each end.
  bool yoyo = false;
  Time pause = 0;
  /// Runs at the end, unless newer tweens have taken all its properties over.
  Action done;
};

/// The running tweens. Their values are a function of the time, so nobody has to wake up for one
/// that can't be seen.
class Tweens {
 public:
  explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

  void start(Object& target, Tween tween, Time now);
  void stopAll(const Object& target);
  void update(Time now);
  /// Whether the picture may change from one moment to the next.
  bool anyInView() const;

 private:
  enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };

  struct Track {
    Property property;
    double from;
    double to;
  };

  struct Running {
    Ref<Object> target;
    std::vector<Track> tracks;
    Tween tween;
    Time start;
    TimerId end = 0;

    double progress(Time now) const;
    void apply(double progress) const;
  };

  void dropFinished();

  Scheduler& scheduler_;
  std::vector<Running> running_;
};

}  // namespace kelvane
