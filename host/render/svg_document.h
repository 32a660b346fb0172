#pragma once

#include <string_view>

#include "host/render/image.h"

struct _RsvgHandle;

namespace kelvane {

/// A parsed SVG document. It belongs to the thread that made it.
class SvgDocument {
 public:
  /// Throws std::invalid_argument if the text is not SVG.
  explicit SvgDocument(std::string_view text);
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;
  ~SvgDocument();

  /// The image has the document's size.
  void render(const Image& image) const;
  /// Around all that it draws, also outside its own size.
  Rect inkBox() const;

 private:
  _RsvgHandle* handle_;
};

}  // namespace kelvane
