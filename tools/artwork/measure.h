#pragma once

#include "stage/artwork.h"

namespace kelvane::artwork {

/// The box of what the piece draws inside `crop`. Throws std::invalid_argument on unreadable SVG.
Rect measure(const art::Piece& piece, std::optional<Rect> crop);

}  // namespace kelvane::artwork
