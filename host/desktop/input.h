#pragma once

#include <SDL_events.h>

#include <functional>
#include <optional>

#include "stage/stage.h"

namespace kelvane {

/// Hands SDL's events to the stage.
class Input {
 public:
  /// `toStage` maps a point of the window.
  Input(Stage& stage, std::function<Point(int, int)> toStage)
      : stage_(stage), toStage_(std::move(toStage)) {}

  void handle(const SDL_Event& event);

 private:
  void handleTouch(const SDL_TouchFingerEvent& touch);

  Stage& stage_;
  std::function<Point(int, int)> toStage_;
  /// The first finger down is the pointer until it lifts.
  std::optional<SDL_FingerID> finger_;
  bool active_ = true;
};

}  // namespace kelvane
