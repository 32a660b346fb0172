#pragma once

#include <vector>

#include "host/render/image.h"
#include "host/render/raster_cache.h"
#include "host/render/workers.h"
#include "stage/display_list.h"

namespace kelvane {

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
  PixelBox changesFrom(const std::vector<Sprite>& before) const;
  /// The strips that `part` of the picture needs and that have no pixels yet.
  std::vector<RasterCache::Job> unpaintedIn(const PixelBox& part) const;
  void compose(const Image& canvas, const PixelBox& part) const;

  Workers workers_;
  RasterCache cache_{workers_};
  std::vector<Sprite> sprites_;
  PixelBox canvasBox_;
};

}  // namespace kelvane
