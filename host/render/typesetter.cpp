#include "host/render/typesetter.h"

#include <pango/pangocairo.h>

namespace kelvane {
namespace {

/// Every text is laid out at this one size and scaled, so that Pango looks for each face once.
constexpr double layoutSize = 32;
constexpr double shrinkStep = 0.94;
constexpr double smallestShrink = 0.3;

/// What the text takes up, in layout units: across, its advances; down, its lines' ink, since
/// some scripts' faces ask for far taller lines than their letters need.
Rect extentOf(PangoLayout* layout) {
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_extents(layout, &ink, &logical);
  const int lines = pango_layout_get_line_count(layout);
  // Centre on the middle of the capitals, so that fields side by side share a baseline.
  const double firstBaseline = pango_units_to_double(pango_layout_get_baseline(layout));
  const double lineHeight = pango_units_to_double(logical.height) / lines;
  const double middle = firstBaseline + lineHeight * (lines - 1) / 2 - layoutSize * 0.33;
  const double reach = std::max(middle - pango_units_to_double(ink.y),
                                pango_units_to_double(ink.y + ink.height) - middle);
  const double left = pango_units_to_double(std::min(logical.x, ink.x));
  const double right =
      pango_units_to_double(std::max(logical.x + logical.width, ink.x + ink.width));
  return Rect::between(left, middle - reach, right, middle + reach);
}

}  // namespace

Typesetter::~Typesetter() {
  if (layout_) g_object_unref(layout_);
  if (context_) g_object_unref(context_);
}

Typesetter::Fit Typesetter::fit(const TextRun& run) {
  if (!context_) {
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, false);
    layout_ = pango_layout_new(context_);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);
  }
  const art::TextStyle& style = run.style;
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, style.serif ? "Noto Serif" : "Noto Sans");
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);
  char* valid = g_utf8_make_valid(run.text.data(), std::ssize(run.text));
  pango_layout_set_text(layout_, valid, -1);
  g_free(valid);
  pango_layout_set_alignment(
      layout_, style.align == art::Align::Centre ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);

  Fit result;
  for (;; result.shrink *= shrinkStep) {
    const double scale = style.size * result.shrink / layoutSize;
    pango_layout_set_width(layout_, pango_units_from_double(style.box.w / scale));
    const Rect extent = extentOf(layout_);
    result.overflows = extent.w * scale > style.box.w || extent.h * scale > style.box.h;
    if (!result.overflows || result.shrink < smallestShrink) break;
  }
  result.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout_);
  return result;
}

void Typesetter::draw(const TextRun& run, cairo_t* cairo) {
  const art::TextStyle& style = run.style;
  const double scale = style.size * fit(run).shrink / layoutSize;
  const Rect extent = extentOf(layout_);
  const double slack = style.box.w - extent.w * scale;
  cairo_translate(cairo, style.box.x + slack * static_cast<int>(style.align) / 2,
                  style.box.centre().y);
  cairo_scale(cairo, scale, scale);
  cairo_move_to(cairo, -extent.x, -extent.centre().y);
  setSourceRgb(cairo, style.rgb);
  // As outlines, so that no glyph cache grows with every size that a window or a pulse gives.
  pango_cairo_layout_path(cairo, layout_);
  cairo_fill(cairo);
}

}  // namespace kelvane
