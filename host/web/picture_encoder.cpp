#include "host/web/picture_encoder.h"

#include <nlohmann/json.hpp>

namespace kelvane {
namespace {

using nlohmann::json;

json toJson(const Rect& r) {
  return {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
}

json toJson(const Matrix& m) {
  return {m.a, m.b, m.c, m.d, m.e, m.f};
}

json toJson(const TextRun& run) {
  const art::TextStyle& style = run.style;
  return {{"words", run.text},    {"size", style.size},
          {"rgb", style.rgb},     {"bold", style.bold},
          {"serif", style.serif}, {"align", static_cast<int>(style.align) / 2.0}};
}

json toJson(const Stroke& stroke) {
  json points = json::array();
  for (const Point& point : stroke.points) points.push_back({point.x, point.y});
  return {{"width", stroke.width}, {"rgb", stroke.rgb}, {"points", std::move(points)}};
}

}  // namespace

std::string PictureEncoder::encode(const DisplayList& list) {
  json items = json::array();
  for (const DrawItem& item : list) {
    json& entry = items.emplace_back();
    entry["matrix"] = toJson(item.matrix);
    entry["alpha"] = item.alpha;
    entry["crop"] = toJson(item.crop);
    entry["box"] = toJson(item.box());
    entry["halo"] = item.halo ? haloRadius : 0;
    if (const auto* piece = std::get_if<const art::Piece*>(&item.content)) {
      entry["piece"] = numberOf(*piece);
      entry["bytes"] = (*piece)->textSize();
    } else if (const auto* run = std::get_if<TextRun>(&item.content)) {
      entry["text"] = toJson(*run);
    } else {
      entry["stroke"] = toJson(std::get<Stroke>(item.content));
    }
  }
  return items.dump(-1, ' ', false, json::error_handler_t::replace);
}

int PictureEncoder::numberOf(const art::Piece* piece) {
  const auto [entry, isNew] = numbers_.try_emplace(piece, static_cast<int>(pieces_.size()));
  if (isNew) pieces_.push_back(piece);
  return entry->second;
}

}  // namespace kelvane
