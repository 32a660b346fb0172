#pragma once

#include "host/render/image.h"

namespace kelvane {

/// Replaces the picture by a white glow that reaches `radius` pixels beyond its outline.
void turnIntoHalo(const Image& image, double radius);

}  // namespace kelvane
