#include "tools/artwork/measure.h"

#include <algorithm>

#include "host/render/svg_document.h"

namespace kelvane::artwork {
namespace {

bool usesClipPath(const art::Piece& piece) {
  const auto clips = [](const std::string_view* text) {
    return text->find("clip-path") != text->npos;
  };
  return clips(&piece.svg) ||
         std::any_of(piece.definitions.begin(), piece.definitions.end(), clips);
}

/// Narrows `box` to the pixels that a small rendering of it touches.
Rect trimmed(const art::Piece& piece, const Rect& box) {
  constexpr int size = 256;
  const Matrix view =
      Matrix::scaling(size / box.w, size / box.h) * Matrix::translation(-box.x, -box.y);
  Image image(size, size);
  SvgDocument(piece.document(view, size, size)).render(image);
  return view.inverse().map(image.inkBox().rect());
}

}  // namespace

Rect outerBox(const art::Piece& piece) {
  return SvgDocument(piece.document({}, 1, 1)).inkBox();
}

Rect measure(const art::Piece& piece, std::optional<Rect> crop) {
  Rect box = outerBox(piece);
  if (crop) box = box.intersected(*crop);
  // The geometry counts what a clip path cuts away.
  if (!box.empty() && usesClipPath(piece)) box = trimmed(piece, box);
  return box;
}

}  // namespace kelvane::artwork
