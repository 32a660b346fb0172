#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "stage/artwork.h"
#include "stage/geometry.h"

namespace kelvane {

struct TextRun {
  art::TextStyle style;
  std::string text;

  bool operator==(const TextRun&) const = default;
};

/// Straight lines through the points, with round ends and joints.
struct Stroke {
  double width = 1;
  std::uint32_t rgb = 0;
  std::vector<Point> points;

  bool operator==(const Stroke&) const = default;
  Rect box() const;
};

struct DrawItem {
  using Content = std::variant<const art::Piece*, TextRun, Stroke>;

  Content content;
  /// From the content's coordinates to the stage's.
  Matrix matrix;
  double alpha = 1;
  /// In stage coordinates.
  Rect crop = stageRect;
  /// Draw a white halo round the content's outline instead of the content.
  bool halo = false;

  bool operator==(const DrawItem&) const = default;
  /// In the content's coordinates.
  Rect box() const;
};

/// How far a halo reaches, in stage pixels.
inline constexpr double haloRadius = 7;

/// All that is in view, from the bottom up. Two equal lists are the same picture.
using DisplayList = std::vector<DrawItem>;

class Object;
DisplayList makeDisplayList(const Object& root);

}  // namespace kelvane
