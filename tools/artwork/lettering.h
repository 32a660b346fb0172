#pragma once

#include <string>

#include "stage/artwork.h"
#include "tools/artwork/source.h"

namespace kelvane::artwork {

/// The size, colour, face and alignment that a <text> has or inherits.
art::TextStyle styleOf(Node text);

/// A <text> as path data, so that drawings need no font when the game runs.
std::string outlineOf(Node text);

}  // namespace kelvane::artwork
