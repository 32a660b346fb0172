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
  Regions changed;
  if (whole) {
    changed.add(canvas.box());
  } else {
    changed = changesFrom(before);
  }
  // Only what comes into view is drawn, such as the strips of a long thing that are on screen.
  std::vector<RasterCache::Job> jobs = unpaintedIn(changed);
  std::int64_t incoming = 0;
  for (const auto& [key, strip] : jobs) incoming += 4 * strip->box.area();
  cache_.finishFrame(canvas.box().area() * 4 * screensCached, incoming);
  cache_.paint(std::move(jobs));
  std::vector<PixelBox> parts;
  for (const PixelBox& box : changed.boxes()) {
    const int strips = static_cast<int>(box.area() / pixelsPerThread) + 1;
    for (int i = 0; i < strips; ++i) parts.push_back(box.strip(i, strips));
  }
  workers_.run(static_cast<int>(parts.size()), [&](int i) { compose(canvas, parts[i]); });
  return changed.bounds();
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

void Regions::add(PixelBox box) {
  if (box.empty()) return;
  // What overlaps is drawn once, as one.
  for (auto other = boxes_.begin(); other != boxes_.end();) {
    if (other->intersected(box).empty()) {
      ++other;
      continue;
    }
    box = box.united(*other);
    boxes_.erase(other);
    other = boxes_.begin();
  }
  boxes_.push_back(box);
  if (boxes_.size() > most) boxes_.assign(1, bounds());
}

PixelBox Regions::bounds() const {
  PixelBox all;
  for (const PixelBox& box : boxes_) all = all.united(box);
  return all;
}

Regions Renderer::changesFrom(const std::vector<Sprite>& before) const {
  // Walks both lists in step; whatever is passed over in either has changed.
  Regions changed;
  auto old = before.begin();
  for (const Sprite& sprite : sprites_) {
    const auto same = std::find(old, before.end(), sprite);
    if (same == before.end()) {
      changed.add(sprite.box);
      continue;
    }
    for (; old != same; ++old) changed.add(old->box);
    ++old;
  }
  for (; old != before.end(); ++old) changed.add(old->box);
  return changed;
}

std::vector<RasterCache::Job> Renderer::unpaintedIn(const Regions& parts) const {
  std::vector<RasterCache::Job> jobs;
  for (const PixelBox& part : parts.boxes()) {
    for (const Sprite& sprite : sprites_) {
      const PixelBox area = sprite.box.intersected(part);
      if (area.empty()) continue;
      for (Raster::Strip& strip : sprite.raster->strips) {
        const bool needed = !strip.box.moved(sprite.x, sprite.y).intersected(area).empty();
        // The same thing may be in the picture twice, or in two of its parts.
        const RasterCache::Job job(&sprite.raster->key, &strip);
        if (needed && !strip.painted && std::find(jobs.begin(), jobs.end(), job) == jobs.end())
          jobs.push_back(job);
      }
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
