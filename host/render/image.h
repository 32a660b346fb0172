#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "stage/geometry.h"

namespace kelvane {

/// A rectangle of whole pixels.
struct PixelBox {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  auto operator<=>(const PixelBox&) const = default;

  /// The smallest that holds `rect`.
  static PixelBox around(const Rect& rect);
  Rect rect() const { return {double(x), double(y), double(w), double(h)}; }
  bool empty() const { return w <= 0 || h <= 0; }
  std::int64_t area() const { return std::int64_t{w} * h; }
  PixelBox moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
  PixelBox intersected(const PixelBox& other) const {
    return around(rect().intersected(other.rect()));
  }
  PixelBox united(const PixelBox& other) const { return around(rect().united(other.rect())); }
  /// Horizontal strip `index` of `count`.
  PixelBox strip(int index, int count) const;
};

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

inline void setSourceRgb(cairo_t* cairo, std::uint32_t rgb) {
  cairo_set_source_rgb(cairo, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0,
                       (rgb & 0xff) / 255.0);
}

/// Premultiplied ARGB pixels.
class Image {
 public:
  Image() = default;
  /// Transparent.
  Image(int width, int height);
  /// Borrows somebody else's pixels. `stride` counts pixels.
  Image(std::uint32_t* pixels, int width, int height, int stride);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelBox box() const { return {0, 0, width_, height_}; }
  std::uint32_t* row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }

  /// For drawing into it.
  Cairo cairo() const;
  /// Around the pixels that are not transparent.
  PixelBox inkBox() const;
  bool isOpaque() const;
  Image cut(const PixelBox& part) const;
  void fill(const PixelBox& part, std::uint32_t argb) const;
  /// Lays `source`, with its corner at (x, y), over the `part` of this image.
  void blend(const Image& source, int x, int y, const PixelBox& part, double alpha = 1,
             bool opaque = false) const;
  bool writePng(const std::filesystem::path& path) const;

 private:
  std::unique_ptr<std::uint32_t, decltype(&std::free)> owned_{nullptr, std::free};
  std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
};

}  // namespace kelvane
