#pragma once

#include <span>
#include <string>

#include "stage/artwork.h"

namespace kelvane::artwork {

/// C++ source that defines `kelvane::content::<name>Book` as constant data.
std::string emitBook(std::string_view name, std::span<const art::Symbol* const> symbols);

}  // namespace kelvane::artwork
