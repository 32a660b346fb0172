/*
 * A display object that holds its own copy of an artwork field's style and text. The box is taken
 * from the style, so localBox() stays the same whatever text or format is set.
 */
#pragma once

#include <string>

#include "stage/object.h"

namespace kelvane {

class TextField : public Object {
 public:
  explicit TextField(const art::Field& field = {}) : style_(field.style), text_(field.text) {}

  const TextField* asTextField() const override { return this; }
  Rect localBox() const override { return style_.box; }

  const std::string& text() const { return text_; }
  void setText(std::string_view text) { text_ = text; }
  const art::TextStyle& style() const { return style_; }
  void setFormat(double size, std::uint32_t rgb) {
    style_.size = size;
    style_.rgb = rgb;
  }

 private:
  art::TextStyle style_;
  std::string text_;
};

}  // namespace kelvane
