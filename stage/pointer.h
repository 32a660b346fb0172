#pragma once

#include "stage/events.h"
#include "stage/ref.h"
#include "stage/stage_listeners.h"

namespace kelvane {

/// Turns the pointer's position and button into events, and carries the dragged object.
class Pointer {
 public:
  explicit Pointer(StageListeners& listeners) : listeners_(listeners) {}

  void move(Object& root, Point at);
  void press(Object& root, Point at);
  void release(Object& root, Point at);

  Point position() const { return position_; }
  bool isOverButton(Object& root) const;

  void startDrag(Object& object);
  void stopDrag(const Object& object);

 private:
  /// Returns what the pointer is over, after telling of any change.
  Object* arrive(Object& root, Point at);
  void carryDragged();
  void dispatch(On event, Object* target);

  StageListeners& listeners_;
  Point position_{-1, -1};
  Ref<Object> hovered_;
  Ref<Object> pressed_;
  Ref<Object> dragged_;
};

}  // namespace kelvane
