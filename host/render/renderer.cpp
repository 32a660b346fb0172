#include "host/render/renderer.h"

#include <algorithm>
#include <utility>

namespace kelvane {
namespace {

/// Enough for the views that a player goes to and fro between.
constexpr int screensCached = 9;
/// Composing less than this is quicker than waking a thread.
constexpr std::int64_t pixelsPerThread = 200'000;

int nearest(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

PixelBox Renderer::draw(const DisplayList& list, const Image& canvas) {
  const std::vector<Sprite> before = std::exchange(sprites_, {});
  for (const DrawItem& item : list) {
    if (const auto sprite = spriteOf(item, canvas.box())) sprites_.push_back(*sprite);
  }
  const bool whole = std::exchange(canvasBox_, canvas.box()) != canvas.box();
  const PixelBox changed = whole ? canvas.box() : changesFrom(before);
  // Only what comes into view is drawn, such as the strips of a long thing that are on screen.
  std::vector<RasterCache::Job> jobs = unpaintedIn(changed);
  std::int64_t incoming = 0;
  for (const auto& [key, strip] : jobs) incoming += 4 * strip->box.area();
  cache_.finishFrame(canvas.box().area() * 4 * screensCached, incoming);
  cache_.paint(std::move(jobs));
  if (changed.empty()) return {};
  const int strips = static_cast<int>(changed.area() / pixelsPerThread) + 1;
  workers_.run(strips, [&](int i) { compose(canvas, changed.strip(i, strips)); });
  return changed;
}

std::optional<Renderer::Sprite> Renderer::spriteOf(const DrawItem& item,
                                                   const PixelBox& canvasBox) {
  const Matrix toCanvas = Matrix::scaling(canvasBox.w / stageRect.w, canvasBox.h / stageRect.h);
  RasterKey key{item.content, toCanvas * item.matrix, {}, item.halo ? haloRadius * toCanvas.a : 0};
  const int x = nearest(std::exchange(key.matrix.e, 0));
  const int y = nearest(std::exchange(key.matrix.f, 0));
  key.area = PixelBox::around(key.matrix.map(item.box()).grown(key.halo));

  const Rect crop = toCanvas.map(item.crop);
  const PixelBox window = PixelBox::around(Rect::between(
      nearest(crop.x), nearest(crop.y), nearest(crop.right()), nearest(crop.bottom())));
  const PixelBox box = key.area.moved(x, y).intersected(window);
  if (box.empty()) return std::nullopt;
  // What is no larger than the screen may slide into view, and is drawn whole.
  if (key.area.area() > canvasBox.area() * 9 / 8) key.area = box.moved(-x, -y);

  Raster& raster = cache_.request(std::move(key));
  return Sprite{&raster, raster.serial, x, y, box, item.alpha};
}

PixelBox Renderer::changesFrom(const std::vector<Sprite>& before) const {
  // Walks both lists in step; whatever is passed over in either has changed.
  PixelBox changed;
  auto old = before.begin();
  for (const Sprite& sprite : sprites_) {
    const auto same = std::find(old, before.end(), sprite);
    if (same == before.end()) {
      changed = changed.united(sprite.box);
      continue;
    }
    for (; old != same; ++old) changed = changed.united(old->box);
    ++old;
  }
  for (; old != before.end(); ++old) changed = changed.united(old->box);
  return changed;
}

std::vector<RasterCache::Job> Renderer::unpaintedIn(const PixelBox& part) const {
  std::vector<RasterCache::Job> jobs;
  for (const Sprite& sprite : sprites_) {
    const PixelBox area = sprite.box.intersected(part);
    if (area.empty()) continue;
    for (Raster::Strip& strip : sprite.raster->strips) {
      const bool needed = !strip.box.moved(sprite.x, sprite.y).intersected(area).empty();
      // The same thing may be in the picture twice.
      const RasterCache::Job job(&sprite.raster->key, &strip);
      if (needed && !strip.painted && std::find(jobs.begin(), jobs.end(), job) == jobs.end())
        jobs.push_back(job);
    }
  }
  return jobs;
}

void Renderer::compose(const Image& canvas, const PixelBox& part) const {
  canvas.fill(part, 0xff000000);
  for (const Sprite& sprite : sprites_) {
    const PixelBox area = sprite.box.intersected(part);
    if (area.empty()) continue;
    for (const Raster::Strip& strip : sprite.raster->strips) {
      if (!strip.painted) continue;
      canvas.blend(strip.image, sprite.x + strip.box.x, sprite.y + strip.box.y, area, sprite.alpha,
                   strip.opaque);
    }
  }
}

}  // namespace kelvane
