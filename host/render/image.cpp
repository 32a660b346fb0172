/*
 * Provides pixel buffers and the whole-pixel boxes that address them. An Image owns its pixels or
 * borrows them, and both kinds are used alike, through row and the stride; cairo and pixman work
 * directly on that memory. Drawing methods are const because they change the pixels, not the
 * Image's fields.
 */
#include "host/render/image.h"

#include <pixman.h>

#include <algorithm>
#include <cstdlib>

namespace kelvane {

PixelBox PixelBox::around(const Rect& rect) {
  if (rect.empty()) return {};
  constexpr double slack = 1e-4;  // rounding errors are not worth a row of pixels
  // A left edge of 1.99999 becomes 2, not 1; a right edge of 5.00003 becomes 5, not 6.
  const int left = static_cast<int>(std::floor(rect.x + slack));
  const int top = static_cast<int>(std::floor(rect.y + slack));
  return {left, top, static_cast<int>(std::ceil(rect.right() - slack)) - left,
          static_cast<int>(std::ceil(rect.bottom() - slack)) - top};
}

PixelBox PixelBox::strip(int index, int count) const {
  // Neighbouring strips share their edge, so rounding leaves no gap: 10 rows in 3 strips give
  // heights of 3, 3 and 4.
  const int top = h * index / count;
  return {x, y + top, w, h * (index + 1) / count - top};
}

Image::Image(int width, int height) : Image(nullptr, width, height, width) {
  // The zeros of calloc are transparent pixels. The extra one keeps an empty image from asking for
  // 0 bytes, which may give null without a failure.
  owned_.reset(static_cast<std::uint32_t*>(std::calloc(box().area() + 1, sizeof(std::uint32_t))));
  if (!owned_) throw std::bad_alloc();
  pixels_ = owned_.get();
}

Image::Image(std::uint32_t* pixels, int width, int height, int stride)
    : pixels_(pixels), width_(width), height_(height), stride_(stride) {}

Cairo Image::cairo() const {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels_), CAIRO_FORMAT_ARGB32, width_, height_, stride_ * 4);
  Cairo context(cairo_create(surface), cairo_destroy);
  // The context keeps its own reference, so the surface lives until the context is destroyed.
  cairo_surface_destroy(surface);
  return context;
}

PixelBox Image::inkBox() const {
  int left = width_, right = 0, top = height_, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* line = row(y);
    int first = 0;
    while (first < width_ && !line[first]) ++first;
    if (first == width_) continue;
    // Columns before right can't widen the box, so the search from the end stops there.
    int last = width_;
    while (last > right && !line[last - 1]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return bottom ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

bool Image::isOpaque() const {
  for (int y = 0; y < height_; ++y) {
    std::uint32_t all = ~0u;
    for (const std::uint32_t *pixel = row(y), *end = pixel + width_; pixel != end; ++pixel)
      all &= *pixel;
    if (all >> 24 != 0xff) return false;
  }
  return true;
}

Image Image::cut(const PixelBox& part) const {
  Image copy(part.w, part.h);
  for (int y = 0; y < part.h; ++y) std::copy_n(row(part.y + y) + part.x, part.w, copy.row(y));
  return copy;
}

void Image::fill(const PixelBox& part, std::uint32_t argb) const {
  // Stores argb as it is, without blending or clipping, so the part must lie inside the image.
  pixman_fill(pixels_, stride_, 32, part.x, part.y, part.w, part.h, argb);
}

void Image::blend(const Image& source, int x, int y, const PixelBox& part, double alpha,
                  bool opaque) const {
  const PixelBox area = part.intersected(source.box().moved(x, y)).intersected(box());
  if (area.empty()) return;
  // Fresh wrappers for each call, since pixman's own may not be shared between threads.
  const auto wrap = [](const Image& image) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width_, image.height_, image.pixels_,
                                    image.stride_ * 4);
  };
  pixman_image_t* from = wrap(source);
  pixman_image_t* to = wrap(*this);
  const pixman_color_t veil{0, 0, 0, static_cast<std::uint16_t>(alpha * 0xffff)};
  pixman_image_t* mask = alpha < 1 ? pixman_image_create_solid_fill(&veil) : nullptr;
  // Plain copying is for full alpha only: with a mask, SRC would drop what lies beneath instead of
  // letting it show through. The source offset is relative to its corner: laid at x 10 and clipped
  // to 12, it is read from column 2.
  pixman_image_composite32(opaque && !mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, from, mask, to,
                           area.x - x, area.y - y, 0, 0, area.x, area.y, area.w, area.h);
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(to);
  pixman_image_unref(from);
}

bool Image::writePng(const std::filesystem::path& path) const {
  return cairo_surface_write_to_png(cairo_get_target(cairo().get()), path.c_str()) ==
         CAIRO_STATUS_SUCCESS;
}

}  // namespace kelvane
