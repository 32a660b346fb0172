#pragma once

#include <vector>

#include "host/render/image.h"
#include "host/render/raster_cache.h"
#include "host/render/workers.h"
#include "stage/display_list.h"

namespace kelvane {

/// The parts of a canvas that have changed: a few boxes apart, so that a change in one corner and
/// one in another don't repaint all that lies between them.
class Regions {
 public:
  void add(PixelBox box);
  const std::vector<PixelBox>& boxes() const { return boxes_; }
  PixelBox bounds() const;

 private:
  /// Beyond this many, they are drawn as one.
  static constexpr std::size_t most = 8;
  std::vector<PixelBox> boxes_;
};

/// Draws display lists into a canvas, stretching the stage to fill it. Content is turned into
/// pixels once, at the canvas's resolution; after that a frame only composes what has changed.
class Renderer {
 public:
  /// The canvas has to hold the last picture still, unless invalidate() was called. Returns the
  /// pixels that have changed.
  PixelBox draw(const DisplayList& list, const Image& canvas);
  /// The next picture is drawn whole.
  void invalidate() { canvasBox_ = {}; }

  Typesetter& typesetter() { return cache_.typesetter(); }

 private:
  /// A raster at its place on the canvas.
  struct Sprite {
    Raster* raster;
    std::uint64_t serial;
    int x;
    int y;
    PixelBox box;
    double alpha;

    bool operator==(const Sprite&) const = default;
  };

  std::optional<Sprite> spriteOf(const DrawItem& item, const PixelBox& canvasBox);
  Regions changesFrom(const std::vector<Sprite>& before) const;
  /// The strips that these parts of the picture need and that have no pixels yet.
  std::vector<RasterCache::Job> unpaintedIn(const Regions& parts) const;
  void compose(const Image& canvas, const PixelBox& part) const;

  Workers workers_;
  RasterCache cache_{workers_};
  std::vector<Sprite> sprites_;
  PixelBox canvasBox_;
};

}  // namespace kelvane
