#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/artwork.h"
#include "stage/events.h"
#include "stage/geometry.h"
#include "stage/ref.h"
#include "stage/scheduler.h"
#include "stage/tweens.h"

namespace kelvane {

class Clip;
class Stage;
class TextField;

/// A node of the display tree: a clip, a text field, or as it stands a piece of drawing or a spot.
///
/// A destroyed object stays in memory until the end of the event, so a handler may destroy the
/// clip it runs in. Keep a Ref to anything that is needed for longer than its owner lives.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Identity

  std::string_view name() const { return name_; }
  std::string_view className() const { return className_; }
  /// The number at the end of the name: 7 for "obj7".
  int number() const;
  /// Names from the root, joined by dots; an unnamed clip is given by its class.
  std::string path() const;
  bool alive() const { return alive_; }
  Stage& stage() const { return *stage_; }
  Clip* parent() const { return parent_; }
  /// True also of the object itself.
  bool isInside(const Object& container) const;

  Clip* asClip() { return const_cast<Clip*>(std::as_const(*this).asClip()); }
  virtual const Clip* asClip() const { return nullptr; }
  virtual const TextField* asTextField() const { return nullptr; }
  const art::Piece* piece() const { return placement_ ? placement_->piece : nullptr; }
  bool isSpot() const { return placement_ && placement_->spot; }

  // Look

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// It and all its containers are visible.
  bool shown() const;
  /// Shown, and some of it lies on the stage.
  bool inView() const;

  /// Anything above 1 shows as 1.
  double alpha() const { return alpha_; }
  void setAlpha(double alpha) { alpha_ = alpha; }
  bool glowing() const { return glowing_; }
  void setGlowing(bool glowing) { glowing_ = glowing; }

  // Place, in the parent's coordinates

  double x() const { return matrix_.e; }
  double y() const { return matrix_.f; }
  Point position() const { return {x(), y()}; }
  void moveTo(Point position);
  /// Degrees clockwise, in (-180, 180].
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double scaleX() const { return unturned_.a; }
  double scaleY() const { return unturned_.d; }
  void setScale(double x, double y);
  const Matrix& matrix() const { return matrix_; }
  std::optional<Rect> crop() const { return placement_ ? placement_->crop : std::nullopt; }
  /// Puts it above its siblings.
  void raise();

  Matrix toStage() const;
  /// A point of the stage in this object's own coordinates.
  Point toLocal(Point onStage) const { return toStage().inverse().map(onStage); }
  /// In its own coordinates; hidden children count.
  virtual Rect localBox() const;
  /// In the parent's coordinates.
  Rect boxInParent() const;
  /// In stage coordinates.
  Rect box() const;
  bool overlaps(const Object& other) const { return box().intersects(other.box()); }

  // Pointer

  /// Presses go through it, and through all that it holds.
  bool ignoresPointer() const { return ignoresPointer_; }
  void setIgnoresPointer(bool ignores) { ignoresPointer_ = ignores; }
  /// The hand cursor shows over it.
  bool isButton() const { return button_; }
  void setButton(bool button) { button_ = button; }

  /// Does nothing if a handler of that name is attached for that event already.
  void on(On event, std::string_view name, Handler handler);
  void off(On event, std::string_view name);
  /// A handler and the hand cursor.
  void wire(std::string_view name, Handler handler, On event = On::Press);
  /// Removes every handler and the hand cursor.
  void unwire();
  bool hasHandler(std::string_view name) const;
  /// It has a press or click handler of its own.
  bool isTarget() const;
  const std::vector<Listener>& listeners() const { return listeners_; }

  /// Its origin follows the pointer until stopDrag(), or until another drag starts.
  void startDrag();
  void stopDrag();

  // Things that it owns, and that end with it

  TimerId after(Time ms, Action action);
  TimerId every(Time ms, Action action);
  /// Cancels the timer, if there is one, and clears `id`.
  void cancel(TimerId& id);
  void tween(Tween tween);
  void stopTweens();
  /// Listens on the stage: to the pointer wherever it is, or to the application.
  void listen(On event, std::string_view name, Handler handler);
  void unlisten(On event, std::string_view name);

 private:
  friend class Clip;
  friend class Stage;

  void setPose(const art::Pose& pose);
  void composeMatrix();

  Stage* stage_ = nullptr;
  Clip* parent_ = nullptr;
  /// Null for an object that code has added.
  const art::Placement* placement_ = nullptr;
  std::string_view name_;
  std::string_view className_;
  std::vector<Listener> listeners_;

  Matrix matrix_;
  /// Scale and shear: what is left of `matrix_` without position and rotation.
  Matrix unturned_;
  double rotation_ = 0;
  double alpha_ = 1;
  bool alive_ = false;
  bool visible_ = true;
  bool glowing_ = false;
  bool ignoresPointer_ = false;
  bool button_ = false;
};

/// A member of a numbered family: numbered("pos", 3) is "pos3".
inline std::string numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

}  // namespace kelvane
