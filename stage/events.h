#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "stage/geometry.h"

namespace kelvane {

class Object;

enum class On {
  // These reach the object under the pointer, then each of its containers, then the stage.
  Press,
  Release,
  Move,
  Click,
  Over,
  Out,
  // These reach the stage only.
  BackKey,
  Activate,
  Deactivate,
  Tick,
};

struct Event {
  /// The pointer, in stage coordinates.
  Point at;
  /// The innermost object under the pointer, if any.
  Object* target = nullptr;
};

/// A callback that may take the Event or nothing.
class Handler {
 public:
  template <class F>
  requires std::is_invocable_v<F&, const Event&> Handler(F function) : call_(std::move(function)) {}

  template <class F>
  requires std::is_invocable_v<F&> Handler(F function)
      : call_([function = std::move(function)](const Event&) mutable { function(); }) {}

  void operator()(const Event& event) const { call_(event); }

 private:
  std::function<void(const Event&)> call_;
};

/// A handler is known by its name: that is how it is removed, and why scripts that run on every
/// entry of a frame can wire it again without doubling it.
struct Listener {
  On event;
  std::string name;
  Handler handler;
};

using Action = std::function<void()>;
/// Milliseconds.
using Time = double;

}  // namespace kelvane
