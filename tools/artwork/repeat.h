#pragma once

#include "tools/artwork/source.h"

namespace kelvane::artwork {

/// Replaces every element under `root` that has data-repeat or data-each by its copies.
void expandRepeats(Node root);

}  // namespace kelvane::artwork
