#pragma once

#include "stage/hit_map.h"

namespace kelvane::test {

/// Whether there is a square of 72 stage pixels anywhere in which a press reaches `target`.
bool fitsAFinger(const HitMap& map, const Object& target);

}  // namespace kelvane::test
