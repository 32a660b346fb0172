#pragma once

#include <list>
#include <vector>

#include "host/render/image.h"
#include "host/render/tidier.h"
#include "host/render/typesetter.h"
#include "host/render/workers.h"
#include "stage/display_list.h"

namespace kelvane {

/// What a raster shows. Position is no part of it, so a thing that slides is drawn only once.
struct RasterKey {
  DrawItem::Content content;
  /// From the content's coordinates to pixels, without translation.
  Matrix matrix;
  /// The pixels wanted, relative to the content's origin.
  PixelBox area;
  /// In pixels; 0 for the content itself.
  double halo = 0;

  bool operator==(const RasterKey&) const = default;
};

/// Content as pixels. A large one is cut into strips, each drawn by a thread of its own and
/// trimmed to its ink. A strip is drawn when a picture first needs it.
struct Raster {
  struct Strip {
    Image image;
    PixelBox box;
    bool opaque = false;
    bool painted = false;
  };

  RasterKey key;
  std::vector<Strip> strips;
  /// Unique, also among rasters that have been dropped.
  std::uint64_t serial = 0;
  std::uint64_t lastUsed = 0;
  /// How often it has come into the picture.
  int showings = 0;
  /// Of those out of the picture, the lowest is dropped first.
  int rank = 0;

  /// Of the strips that have been drawn.
  std::int64_t bytes() const;
};

/// Turns content into pixels, and keeps what was used most recently.
class RasterCache {
 public:
  explicit RasterCache(Workers& workers) : workers_(workers) {}

  /// The raster is valid until the next frame's finishFrame().
  Raster& request(RasterKey key);
  /// Makes room within `budget` bytes for what this frame has requested, of which `incoming`
  /// bytes are still to be drawn.
  void finishFrame(std::int64_t budget, std::int64_t incoming);
  using Job = std::pair<const RasterKey*, Raster::Strip*>;
  /// Draws the strips, which belong to rasters requested in this frame.
  void paint(std::vector<Job> jobs);

  Typesetter& typesetter() { return typesetter_; }

 private:
  void rankLeavers(bool newView);
  void evict(std::int64_t budget);
  void paintStrip(const RasterKey& key, Raster::Strip& strip);

  Workers& workers_;
  Typesetter typesetter_;
  /// The most recently used first.
  std::list<Raster> rasters_;
  /// Those first requested in this frame.
  std::vector<Raster*> created_;
  std::uint64_t frame_ = 1;
  std::uint64_t lastSerial_ = 0;
  /// Of the rasters that are in this frame and were not in the last.
  std::int64_t bytesEntering_ = 0;
  /// Counts the frames that replaced most of the picture.
  int views_ = 0;
  bool tidyAfterPainting_ = false;
  Tidier tidier_;
};

}  // namespace kelvane
