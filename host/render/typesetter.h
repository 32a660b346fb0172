#pragma once

#include "host/render/image.h"
#include "stage/display_list.h"

struct _PangoContext;
struct _PangoLayout;

namespace kelvane {

/// Shapes text through Pango, and wraps or shrinks it until it fits its field. One thread only.
class Typesetter {
 public:
  /// How a text came out.
  struct Fit {
    /// The size used, as a share of the field's own.
    double shrink = 1;
    int missingGlyphs = 0;
    bool overflows = false;
  };

  Typesetter() = default;
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  Fit fit(const TextRun& run);
  /// `cairo` is set to the field's coordinates.
  void draw(const TextRun& run, cairo_t* cairo);

 private:
  _PangoContext* context_ = nullptr;
  /// Holds the text that was last fitted.
  _PangoLayout* layout_ = nullptr;
};

}  // namespace kelvane
