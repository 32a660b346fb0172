#include "host/web/picture_encoder.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace kelvane {
namespace {

/// Writes JSON straight into a string: a room's view has a hundred and more items, and a tree of
/// JSON values for them took longer to make than the room itself.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  Writer& raw(std::string_view text) {
    out_ += text;
    return *this;
  }
  Writer& key(std::string_view name) {
    out_ += '"';
    out_ += name;
    return raw("\":");
  }
  /// A form that reads back the same; JSON has no infinity or NaN, so those are null.
  Writer& number(double value) {
    if (!std::isfinite(value)) return raw("null");
    char text[32];
    // Most are whole numbers, and this is quicker than a format.
    if (value == std::trunc(value) && std::abs(value) < 1e15) {
      const auto end = std::to_chars(text, text + sizeof text, static_cast<long long>(value)).ptr;
      return raw({text, static_cast<std::size_t>(end - text)});
    }
    const int length = std::snprintf(text, sizeof text, "%.17g", value);
    return raw({text, static_cast<std::size_t>(length)});
  }
  Writer& boolean(bool value) { return raw(value ? "true" : "false"); }
  /// Texts are few, and the library escapes them, and mends what isn't UTF-8.
  Writer& string(const std::string& text) {
    return raw(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }

  Writer& rect(const Rect& r) {
    raw("{").key("x").number(r.x).raw(",").key("y").number(r.y);
    return raw(",").key("w").number(r.w).raw(",").key("h").number(r.h).raw("}");
  }
  Writer& matrix(const Matrix& m) {
    raw("[").number(m.a).raw(",").number(m.b).raw(",").number(m.c).raw(",").number(m.d);
    return raw(",").number(m.e).raw(",").number(m.f).raw("]");
  }
  Writer& text(const TextRun& run) {
    const art::TextStyle& style = run.style;
    raw("{").key("words").string(run.text).raw(",").key("size").number(style.size);
    raw(",").key("rgb").number(style.rgb).raw(",").key("bold").boolean(style.bold);
    raw(",").key("serif").boolean(style.serif);
    return raw(",").key("align").number(static_cast<int>(style.align) / 2.0).raw("}");
  }
  Writer& stroke(const Stroke& stroke) {
    raw("{").key("width").number(stroke.width).raw(",").key("rgb").number(stroke.rgb);
    raw(",").key("points").raw("[");
    for (std::size_t i = 0; i < stroke.points.size(); ++i) {
      if (i) raw(",");
      raw("[").number(stroke.points[i].x).raw(",").number(stroke.points[i].y).raw("]");
    }
    return raw("]}");
  }

 private:
  std::string& out_;
};

}  // namespace

std::string PictureEncoder::encode(const DisplayList& list) {
  std::string out;
  out.reserve(list.size() * 200);
  Writer json(out);
  json.raw("[");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DrawItem& item = list[i];
    if (i) json.raw(",");
    json.raw("{").key("matrix").matrix(item.matrix).raw(",").key("alpha").number(item.alpha);
    json.raw(",").key("crop").rect(item.crop).raw(",").key("box").rect(item.box());
    json.raw(",").key("halo").number(item.halo ? haloRadius : 0).raw(",");
    if (const auto* piece = std::get_if<const art::Piece*>(&item.content)) {
      json.key("piece").number(numberOf(*piece));
      json.raw(",").key("bytes").number(static_cast<double>((*piece)->textSize()));
    } else if (const auto* run = std::get_if<TextRun>(&item.content)) {
      json.key("text").text(*run);
    } else {
      json.key("stroke").stroke(std::get<Stroke>(item.content));
    }
    json.raw("}");
  }
  json.raw("]");
  return out;
}

int PictureEncoder::numberOf(const art::Piece* piece) {
  const auto [entry, isNew] = numbers_.try_emplace(piece, static_cast<int>(pieces_.size()));
  if (isNew) pieces_.push_back(piece);
  return entry->second;
}

}  // namespace kelvane
