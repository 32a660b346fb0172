/*
 * Reads the style of a text node and turns its words into the outline of a path, so that no
 * renderer needs the fonts. Pango lays the words out at one large size, Cairo gives the path, and
 * pathData() scales it and moves it into place. outlineOf() takes its style from styleOf(), so
 * both agree on size, weight and alignment.
 */
#include "tools/artwork/lettering.h"

#include <pango/pangocairo.h>

#include "tools/artwork/values.h"

namespace kelvane::artwork {
namespace {

/// Letters are traced large and scaled down, since Cairo keeps paths to 1/256 of a unit.
constexpr double tracingSize = 256;

std::string pathData(const cairo_path_t& path, const Matrix& matrix) {
  std::string data;
  // A Cairo path is a row of headers, each followed by its points, and the length counts the
  // header too: a curve has 4, one header and three points. The types run from 0 to 3 as move,
  // line, curve and close, which picks the letter.
  for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
    data += "MLCZ"[path.data[i].header.type];
    for (int k = 1; k < path.data[i].header.length; ++k) {
      const Point p = matrix.map(Point{path.data[i + k].point.x, path.data[i + k].point.y});
      data += format(std::round(p.x * 100) / 100) + ' ' + format(std::round(p.y * 100) / 100) + ' ';
    }
  }
  return data;
}

}  // namespace

art::TextStyle styleOf(Node text) {
  art::TextStyle style;
  if (const auto size = inherited(text, "font-size"); !size.empty()) style.size = readNumber(size);
  // A fill that isn't a colour, such as "none", leaves the default. Pango gives 16 bits to a
  // channel, and the shift keeps the upper 8: 0xffff becomes 0xff.
  if (PangoColor colour; pango_color_parse(&colour, std::string(inherited(text, "fill")).c_str())) {
    style.rgb = (colour.red >> 8) << 16 | (colour.green >> 8) << 8 | colour.blue >> 8;
  }
  style.bold = inherited(text, "font-weight") == "bold";
  style.serif = inherited(text, "font-family") == "serif";
  const std::string_view anchor = inherited(text, "text-anchor");
  if (anchor == "middle") style.align = art::Align::Centre;
  if (anchor == "end") style.align = art::Align::Right;
  return style;
}

std::string outlineOf(Node text) {
  // Thrown before anything is created, so there is nothing to free.
  if (!elementsOf(text).empty()) throw Error(text, "<text> may hold only words");
  const art::TextStyle style = styleOf(text);
  // For a font size of 32 this is 0.125.
  const double scale = style.size / tracingSize;

  // Nothing is painted; Cairo just needs a surface to make a context.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cairo = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cairo);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.serif ? "Noto Serif" : "Noto Sans");
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in units of the drawing and not in points, so the resolution has no say in
  // it.
  pango_font_description_set_absolute_size(font, tracingSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  PangoAttrList* attributes = pango_attr_list_new();
  // The spacing is meant for the final size, so it is enlarged first: 2 at size 32 becomes 16,
  // times PANGO_SCALE.
  const double spacing = text.attribute("letter-spacing").as_double() / scale * PANGO_SCALE;
  pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(static_cast<int>(spacing)));
  pango_layout_set_attributes(layout, attributes);
  pango_layout_set_text(layout, text.child_value(), -1);

  int width = 0;
  pango_layout_get_pixel_size(layout, &width, nullptr);
  // The alignments 0, 1 and 2 shift the words by nothing, half their width or all of it.
  const double shift = width * (static_cast<int>(style.align) / 2.0);
  const double baseline = pango_units_to_double(pango_layout_get_baseline(layout));
  pango_cairo_layout_path(cairo, layout);
  cairo_path_t* path = cairo_copy_path(cairo);
  // The matrices work from right to left: the anchor on the baseline goes to the origin, then the
  // letters shrink, then they move to x and y. SVG places text by its baseline, Pango by its top.
  const std::string data = pathData(
      *path, Matrix::translation(text.attribute("x").as_double(), text.attribute("y").as_double()) *
                 Matrix::scaling(scale, scale) * Matrix::translation(-shift, -baseline));

  cairo_path_destroy(path);
  // The layout holds a reference of its own. The spacing attribute belongs to the list since it
  // was inserted, so it is not freed here.
  pango_attr_list_unref(attributes);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return data;
}

}  // namespace kelvane::artwork
