#include "host/render/raster_cache.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "host/render/halo.h"
#include "host/render/svg_document.h"
#include "host/render/svg_painter.h"

namespace kelvane {
namespace {

/// What drawing a piece costs, as measured over the whole game. Its SVG counts as well as its
/// pixels, so that a small piece of intricate drawing is shared out as much as a large plain one.
constexpr double msPerPixel = 0.8e-5;
constexpr double msPerSvgByte = 1.6e-4;
/// Below this, a further strip costs more in reading the same SVG again than it saves.
constexpr double msPerStrip = 0.6;

int stripsFor(const RasterKey& key, int threads) {
  const auto* piece = std::get_if<const art::Piece*>(&key.content);
  if (!piece || key.halo) return 1;
  const double ms = static_cast<double>(key.area.area()) * msPerPixel +
                    static_cast<double>((*piece)->textSize()) * msPerSvgByte;
  return std::clamp(static_cast<int>(ms / msPerStrip), 1, threads);
}

void drawStroke(const Stroke& stroke, cairo_t* cairo) {
  setSourceRgb(cairo, stroke.rgb);
  cairo_set_line_width(cairo, stroke.width);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  for (const Point& point : stroke.points) cairo_line_to(cairo, point.x, point.y);
  cairo_stroke(cairo);
}

}  // namespace

std::int64_t Raster::bytes() const {
  std::int64_t pixels = 0;
  for (const Strip& strip : strips) pixels += strip.painted ? strip.box.area() : 0;
  constexpr std::int64_t overhead = 4096;  // keeps the list short however small its rasters are
  return 4 * pixels + 8 * overhead;
}

Raster& RasterCache::request(RasterKey key) {
  auto found = std::find_if(rasters_.begin(), rasters_.end(), [&](const Raster& each) {
    return each.key.area == key.area && each.key == key;
  });
  if (found == rasters_.end()) {
    found = rasters_.insert(rasters_.begin(), {std::move(key), {}, ++lastSerial_});
    const RasterKey& wanted = found->key;
    const int strips = stripsFor(wanted, workers_.count());
    for (int i = 0; i < strips; ++i) found->strips.push_back({{}, wanted.area.strip(i, strips)});
    created_.push_back(&*found);
  }
  rasters_.splice(rasters_.begin(), rasters_, found);
  if (found->lastUsed == 0 || found->lastUsed + 1 < frame_) {
    ++found->showings;
    bytesEntering_ += 4 * found->key.area.area();
  }
  found->lastUsed = frame_;
  return *found;
}

void RasterCache::finishFrame(std::int64_t budget, std::int64_t incoming) {
  const bool newView = std::exchange(bytesEntering_, 0) > budget / 12;
  rankLeavers(newView);
  evict(budget - incoming);
  // What a new view has pushed out goes back to the system while the view is drawn, and what
  // drawing it has left behind goes after.
  if (newView) tidier_.tidy();
  tidyAfterPainting_ = tidyAfterPainting_ || newView;
  ++frame_;
  created_.clear();
}

void RasterCache::paint(std::vector<Job> jobs) {
  std::vector<Job> texts;
  std::erase_if(jobs, [&](const Job& job) {
    const bool text = std::holds_alternative<TextRun>(job.first->content);
    if (text) texts.push_back(job);
    return text;
  });
  if (!jobs.empty() || !texts.empty()) {
    // The largest first, so that the threads finish together.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
      return a.second->box.area() > b.second->box.area();
    });
    workers_.run(
        static_cast<int>(jobs.size()), [&](int i) { paintStrip(*jobs[i].first, *jobs[i].second); },
        [&] {
          for (const auto& [key, strip] : texts) paintStrip(*key, *strip);
        });
  }
  if (std::exchange(tidyAfterPainting_, false)) tidier_.tidy();
}

void RasterCache::rankLeavers(bool newView) {
  views_ += newView;
  for (Raster& raster : rasters_) {
    if (raster.lastUsed + 1 != frame_) continue;
    // What the player keeps coming back to, such as a room's main view, outlasts the close-ups.
    // What leaves while the view stays is mostly a step of an animation, and goes first.
    raster.rank = views_ + (newView ? std::min(raster.showings, 3) : -2);
  }
}

void RasterCache::evict(std::int64_t budget) {
  // A turning thing or a growing line leaves a raster behind on every frame, never to be used
  // again; these must not push out the views.
  rasters_.remove_if([this](const Raster& raster) {
    const auto succeeds = [&](const Raster* next) {
      return std::holds_alternative<Stroke>(raster.key.content) ||
             (next->key.content == raster.key.content && !raster.key.matrix.upright());
    };
    return raster.lastUsed + 1 == frame_ && std::any_of(created_.begin(), created_.end(), succeeds);
  });
  std::int64_t bytes = 0;
  for (const Raster& raster : rasters_) bytes += raster.bytes();
  const auto lessWanted = [this](const Raster& a, const Raster& b) {
    return std::tuple(a.lastUsed == frame_, a.rank, a.lastUsed) <
           std::tuple(b.lastUsed == frame_, b.rank, b.lastUsed);
  };
  while (bytes > budget) {
    const auto least = std::min_element(rasters_.begin(), rasters_.end(), lessWanted);
    if (least->lastUsed == frame_) break;
    bytes -= least->bytes();
    rasters_.erase(least);
  }
}

void RasterCache::paintStrip(const RasterKey& key, Raster::Strip& strip) {
  Image image(strip.box.w, strip.box.h);
  const Matrix view = Matrix::translation(-strip.box.x, -strip.box.y) * key.matrix;
  if (const auto* piece = std::get_if<const art::Piece*>(&key.content)) {
    const std::string document = (*piece)->document(view, image.width(), image.height());
    try {
      paintSvg(document, image.cairo().get());
    } catch (const UnreadableSvg&) {
      // Should the artwork compiler one day write what the painter doesn't know.
      image = Image(strip.box.w, strip.box.h);
      SvgDocument(document).render(image);
    }
  } else {
    const Cairo cairo = image.cairo();
    const cairo_matrix_t matrix{view.a, view.b, view.c, view.d, view.e, view.f};
    cairo_set_matrix(cairo.get(), &matrix);
    if (const auto* run = std::get_if<TextRun>(&key.content)) typesetter_.draw(*run, cairo.get());
    if (const auto* stroke = std::get_if<Stroke>(&key.content)) drawStroke(*stroke, cairo.get());
  }
  if (key.halo) turnIntoHalo(image, key.halo);

  if (const PixelBox ink = image.inkBox(); ink.area() < strip.box.area() * 7 / 8) {
    image = image.cut(ink);
    strip.box = ink.moved(strip.box.x, strip.box.y);
  }
  strip.opaque = image.isOpaque();
  strip.image = std::move(image);
  strip.painted = true;
}

}  // namespace kelvane
