/*
 * Holds what everything on the stage shares: its place in the tree, its pose and boxes, and its
 * listeners; timers, tweens and drags are passed on to the stage with the object as owner. The
 * pose is kept twice, as matrix_ and as rotation_ with unturned_, so that turning and scaling can
 * change one without losing the other. Stage positions are worked out through the parents at each
 * call, not stored.
 */
#include "stage/object.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "stage/clip.h"
#include "stage/stage.h"

namespace kelvane {

int Object::number() const {
  // "door12" gives 12. A name made up of digits is read whole, since npos + 1 is 0; one without
  // final digits, or with a number too large for int, gives 0.
  const std::string_view digits = name_.substr(name_.find_last_not_of("0123456789") + 1);
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::string Object::path() const {
  if (!parent_) return {};
  std::string path = parent_->path();
  // The class name fills in for a missing name. An object without a parent adds nothing, so paths
  // start below the root.
  const std::string_view own = name_.empty() ? className_ : name_;
  if (!path.empty() && !own.empty()) path += '.';
  return path.append(own);
}

bool Object::isInside(const Object& container) const {
  return this == &container || (parent_ && parent_->isInside(container));
}

bool Object::shown() const {
  return alive_ && visible_ && (!parent_ || parent_->shown());
}

bool Object::inView() const {
  return shown() && box().intersects(stageRect);
}

void Object::moveTo(Point position) {
  matrix_.e = position.x;
  matrix_.f = position.y;
}

void Object::setRotation(double degrees) {
  // Brings the angle into the range above -180 up to 180: 270 becomes -90, and 540 gives -180,
  // which the next line turns into 180.
  rotation_ = std::remainder(degrees, 360);
  if (rotation_ == -180) rotation_ = 180;
  composeMatrix();
}

void Object::setScale(double x, double y) {
  unturned_.a = x;
  unturned_.d = y;
  composeMatrix();
}

void Object::composeMatrix() {
  // Scale comes first, then the turn, then the position, so neither of the first two moves the
  // object's origin.
  matrix_ = Matrix::translation(x(), y()) * Matrix::rotation(rotation_) * unturned_;
}

void Object::setPose(const art::Pose& pose) {
  matrix_ = pose.matrix;
  alpha_ = pose.alpha;
  unturned_ = {matrix_.a, matrix_.b, matrix_.c, matrix_.d, 0, 0};
  rotation_ = 0;
  // With b at 0, a = -1 and d = 1 is a mirror image and keeps rotation 0, while a = -1 and d = -1
  // goes on to become a turn of 180.
  if (matrix_.b == 0 && matrix_.a * matrix_.d <= 0) return;  // mirrored, not turned
  if (matrix_.b != 0 || matrix_.a < 0) {
    // The artwork gives matrices; rounding brings back the angle that was drawn.
    rotation_ = std::round(std::atan2(matrix_.b, matrix_.a) / radiansPerDegree * 1e4) / 1e4;
    // Takes the turn out and leaves scale and shear. matrix_ keeps the exact pose until
    // setRotation or setScale composes it anew.
    unturned_ = Matrix::rotation(-rotation_) * unturned_;
  }
}

void Object::raise() {
  // An object no longer alive may be off its parent's list, and self + 1 below would then run past
  // the end.
  if (!alive_ || !parent_) return;
  auto& siblings = parent_->children_;
  const auto self = std::find(siblings.begin(), siblings.end(), shared_from_this());
  std::rotate(self, self + 1, siblings.end());
}

Matrix Object::toStage() const {
  return parent_ ? parent_->toStage() * matrix_ : matrix_;
}

Rect Object::localBox() const {
  if (piece()) return piece()->box;
  return isSpot() ? *placement_->spot : Rect{};
}

Rect Object::boxInParent() const {
  const Rect whole = matrix_.map(localBox());
  return crop() ? whole.intersected(*crop()) : whole;
}

Rect Object::box() const {
  // The crop applies in the parent's coordinates, so it has to be cut there before mapping to the
  // stage. Without one, a single mapping avoids boxing a box, which grows when things are turned.
  if (crop()) return parent_->toStage().map(boxInParent());
  return toStage().map(localBox());
}

void Object::on(On event, std::string_view name, Handler handler) {
  for (const Listener& each : listeners_) {
    // The handler already there stays. To replace it, call off() first.
    if (each.event == event && each.name == name) return;
  }
  listeners_.push_back({event, std::string(name), std::move(handler)});
}

void Object::off(On event, std::string_view name) {
  std::erase_if(listeners_,
                [&](const Listener& each) { return each.event == event && each.name == name; });
}

void Object::wire(std::string_view name, Handler handler, On event) {
  button_ = true;
  on(event, name, std::move(handler));
}

void Object::unwire() {
  button_ = false;
  // Clears listeners added through on() as well as wire(), but not those that listen() gave to the
  // stage.
  listeners_.clear();
}

bool Object::hasHandler(std::string_view name) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [name](const Listener& each) { return each.name == name; });
}

bool Object::isTarget() const {
  return std::any_of(listeners_.begin(), listeners_.end(), [](const Listener& each) {
    return each.event == On::Press || each.event == On::Click;
  });
}

void Object::startDrag() {
  stage_->pointer_.startDrag(*this);
}

void Object::stopDrag() {
  stage_->pointer_.stopDrag(*this);
}

TimerId Object::after(Time ms, Action action) {
  return stage_->scheduler_.start(*this, stage_->now() + ms, 0, std::move(action));
}

TimerId Object::every(Time ms, Action action) {
  // The first run comes after one full period, not at once; after() passes 0 as the period to run
  // once.
  return stage_->scheduler_.start(*this, stage_->now() + ms, ms, std::move(action));
}

void Object::cancel(TimerId& id) {
  // Sets the caller's id to 0, so it no longer names the timer.
  stage_->scheduler_.cancel(std::exchange(id, 0));
}

void Object::tween(Tween tween) {
  stage_->tweens_.start(*this, std::move(tween), stage_->now());
}

void Object::stopTweens() {
  stage_->tweens_.stopAll(*this);
}

void Object::listen(On event, std::string_view name, Handler handler) {
  stage_->listeners_.add(*this, {event, std::string(name), std::move(handler)});
}

void Object::unlisten(On event, std::string_view name) {
  stage_->listeners_.remove(*this, event, name);
}

}  // namespace kelvane
