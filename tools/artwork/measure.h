#pragma once

#include "stage/artwork.h"

namespace kelvane::artwork {

/// Around all its shapes, also those that a clip path cuts away.
Rect outerBox(const art::Piece& piece);

/// The box of what the piece draws inside `crop`. Throws std::invalid_argument on unreadable SVG.
Rect measure(const art::Piece& piece, std::optional<Rect> crop);

}  // namespace kelvane::artwork
