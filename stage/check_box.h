#pragma once

#include "stage/clip.h"
#include "stage/text_field.h"

namespace kelvane {

/// The class `CheckBox`: frame 1 is clear, frame 2 ticked, and the text field `label` names it.
class CheckBox : public Clip {
 public:
  bool selected() const { return frame() == 2; }
  void setLabelFormat(double size, std::uint32_t rgb) { field("label").setFormat(size, rgb); }

 protected:
  void created() override {
    const auto toggle = [this] { gotoAndStop(selected() ? 1 : 2); };
    wire("toggle", toggle, On::Click);
  }
};

}  // namespace kelvane
