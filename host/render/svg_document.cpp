/*
 * Wraps a librsvg handle: the constructor parses the text, render() and inkBox() work on the
 * result, and the destructor gives the handle back.
 */
#include "host/render/svg_document.h"

#include <librsvg/rsvg.h>

#include <stdexcept>
#include <string>

namespace kelvane {

SvgDocument::SvgDocument(std::string_view text) {
  GError* error = nullptr;
  handle_ =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle_) {
    // Copied first, since g_error_free() takes the message with it.
    const std::string message = error->message;
    g_error_free(error);
    throw std::invalid_argument(message);
  }
}

SvgDocument::~SvgDocument() {
  g_object_unref(handle_);
}

void SvgDocument::render(const Image& image) const {
  const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
  rsvg_handle_render_document(handle_, image.cairo().get(), &viewport, nullptr);
}

Rect SvgDocument::inkBox() const {
  RsvgRectangle viewport{};
  rsvg_handle_get_intrinsic_size_in_pixels(handle_, &viewport.width, &viewport.height);
  RsvgRectangle ink{};
  // A null id asks for the whole document rather than for one of its elements.
  rsvg_handle_get_geometry_for_layer(handle_, nullptr, &viewport, &ink, nullptr, nullptr);
  return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace kelvane
