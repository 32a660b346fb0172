#include "stage/pointer.h"

#include <utility>
#include <vector>

#include "stage/clip.h"
#include "stage/hit_map.h"

namespace kelvane {
namespace {

Ref<Object> refTo(Object* object) {
  return object ? Ref<Object>(*object) : Ref<Object>();
}

}  // namespace

void Pointer::move(Object& root, Point at) {
  dispatch(On::Move, arrive(root, at));
}

void Pointer::press(Object& root, Point at) {
  Object* target = arrive(root, at);
  pressed_ = refTo(target);
  dispatch(On::Press, target);
}

void Pointer::release(Object& root, Point at) {
  Object* target = arrive(root, at);
  dispatch(On::Release, target);

  // A finger may roll from a button's word to its edge: the click is for what holds both.
  Object* clicked = std::exchange(pressed_, {}).get();
  if (!target || !target->alive()) return;
  while (clicked && !target->isInside(*clicked)) clicked = clicked->parent();
  if (clicked) dispatch(On::Click, clicked);
}

bool Pointer::isOverButton(Object& root) const {
  const Object* object = HitMap(root).objectAt(position_);
  while (object && !object->isButton()) object = object->parent();
  return object != nullptr;
}

void Pointer::startDrag(Object& object) {
  dragged_ = object;
  carryDragged();
}

void Pointer::stopDrag(const Object& object) {
  if (dragged_.get() == &object) dragged_ = {};
}

void Pointer::carryDragged() {
  if (dragged_ && dragged_->parent()) dragged_->moveTo(dragged_->parent()->toLocal(position_));
}

Object* Pointer::arrive(Object& root, Point at) {
  if (std::exchange(position_, at) != at) carryDragged();
  Object* target = HitMap(root).objectAt(at);
  if (target != hovered_.get()) {
    Object* left = std::exchange(hovered_, refTo(target)).get();
    if (left) dispatch(On::Out, left);
    if (target) dispatch(On::Over, target);
  }
  return target;
}

void Pointer::dispatch(On event, Object* target) {
  const Event details{position_, target};
  // Destroyed objects keep their parents until the event ends, so the way out is always whole.
  for (Object* object = target; object; object = object->parent()) {
    // The handlers that run are those attached when the event gets here.
    std::vector<Handler> handlers;
    for (const Listener& listener : object->listeners()) {
      if (listener.event == event) handlers.push_back(listener.handler);
    }
    for (const Handler& handler : handlers) {
      if (object->alive()) handler(details);
    }
  }
  listeners_.notify(event, details);
}

}  // namespace kelvane
