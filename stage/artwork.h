#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "stage/geometry.h"

/// The artwork as the artwork compiler embeds it: constant data that needs no parsing.
namespace kelvane::art {

/// A stretch of a piece's SVG that can be left out where its box is not in the picture.
struct Stretch {
  std::size_t length;
  /// Empty if it is always needed.
  Rect box;
  /// Those of the piece's definitions that it refers to.
  std::span<const std::string_view* const> definitions;
};

/// A run of plain drawing, which a host turns into pixels in one go.
struct Piece {
  std::string_view svg;
  /// The gradients and shapes that `svg` refers to, shared between the pieces of a book.
  std::span<const std::string_view* const> definitions;
  Rect box;
  /// All of `svg`, in order; none if it is too short to be worth dividing.
  std::span<const Stretch> stretches;

  /// A whole SVG document of `width` x `height` pixels that shows the piece through `view`.
  std::string document(const Matrix& view, int width, int height) const;
  /// Of its SVG and the definitions that it refers to, which tells how long it takes to draw.
  std::size_t textSize() const;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
  /// The text is centred vertically in the box, and wrapped or shrunk until it fits.
  Rect box;
  double size = 24;
  std::uint32_t rgb = 0;
  bool bold = false;
  bool serif = false;
  Align align = Align::Left;

  bool operator==(const TextStyle&) const = default;
};

struct Field {
  TextStyle style;
  std::string_view text;
};

struct Pose {
  Matrix matrix;
  double alpha = 1;
};

struct FrameRange {
  int first;
  int last;
};

struct Symbol;

/// One thing that a symbol shows. Exactly one of `piece`, `spot`, `symbol` and `field` is set.
struct Placement {
  const Piece* piece = nullptr;
  /// An invisible box that takes presses. A clip with spots is, to the finger and to overlap
  /// tests, its spots instead of its drawing.
  std::optional<Rect> spot;
  const Symbol* symbol = nullptr;
  const Field* field = nullptr;

  std::string_view name;
  std::string_view className;
  std::span<const FrameRange> frames;
  /// One pose, or one for each frame from `firstPose` on; the ends hold.
  std::span<const Pose> poses;
  int firstPose = 1;
  /// Nothing of it shows, or takes presses, outside this box of the holder.
  std::optional<Rect> crop;
  int startFrame = 1;
  bool hidden = false;
  bool ignoresPointer = false;

  bool isOn(int frame) const;
  const Pose& poseOn(int frame) const;
};

struct Label {
  std::string_view name;
  int frame;
};

struct Symbol {
  std::string_view id;
  std::string_view className;
  int frameCount = 1;
  /// Runs round its frames from the start; every other symbol waits on its first frame.
  bool plays = false;
  std::span<const Label> labels;
  /// From the bottom up.
  std::span<const Placement> placements;

  /// 0 if no frame carries the label.
  int frameOf(std::string_view label) const;
  /// Whether any frame has a child at this path of names joined by dots.
  bool everHolds(std::string_view path) const;
};

/// The artwork of one folder.
struct Book {
  std::string_view name;
  std::span<const Symbol* const> symbols;

  /// By id or by class name.
  const Symbol* find(std::string_view idOrClass) const;
};

}  // namespace kelvane::art
