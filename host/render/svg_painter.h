#pragma once

#include <cairo.h>

#include <stdexcept>
#include <string_view>

namespace kelvane {

/// What the painter can't read.
struct UnreadableSvg : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Paints the SVG that the artwork compiler writes straight onto `cairo`, from its origin, as the
/// SVG library paints it but without building a document first: reading that takes longer than
/// painting it. It knows what the compiler emits, which is groups, uses, paths and the basic
/// shapes, gradients, clip paths and opacity. Anything else throws UnreadableSvg, and what was
/// painted before is to be thrown away.
void paintSvg(std::string_view text, cairo_t* cairo);

}  // namespace kelvane
