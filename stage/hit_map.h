#pragma once

#include <optional>
#include <vector>

#include "stage/geometry.h"

namespace kelvane {

class Object;

/// Where presses land at this moment. Valid until the display tree next changes.
///
/// A text field takes presses by its box, a clip by its spots; a clip without spots that has a
/// name or a handler takes them by the boxes of what it draws.
class HitMap {
 public:
  explicit HitMap(Object& root);

  struct Area {
    Object* object;
    Rect local;
    Matrix toStage;
    /// The upright box around it on the stage, less what is cropped off.
    Rect box;

    bool contains(Point at) const;
  };

  /// The innermost object that a press there reaches, if any.
  Object* objectAt(Point at) const;
  /// A point where a press reaches `object`, as near its middle as may be, and for choice one
  /// where nothing inside it has a handler of its own.
  std::optional<Point> pointOn(const Object& object) const;
  /// Everything with a press or click handler that a press can reach, from the bottom up.
  std::vector<Object*> targets() const;
  /// From the bottom up.
  const std::vector<Area>& areas() const { return areas_; }

 private:
  void collect(Object& object, const Matrix& parentToStage, Rect crop);
  template <class Accepts>
  std::optional<Point> search(const Object& object, const Accepts& accepts) const;

  std::vector<Area> areas_;
};

}  // namespace kelvane
