/*
 * Translates SDL's mouse, touch, key and window events into pointer calls and notifications on the
 * stage. Mouse positions go through toStage_, while touch positions are scaled here. The window's
 * close button sends the same notification as the back keys.
 */
#include "host/desktop/input.h"

#include <utility>

namespace kelvane {

void Input::handle(const SDL_Event& event) {
  const auto setActive = [this](bool active) {
    // Focus and background events can overlap, so the stage is told only when the state changes:
    // losing focus and then entering the background gives one Deactivate.
    if (std::exchange(active_, active) != active)
      stage_.notify(active ? On::Activate : On::Deactivate);
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      stage_.pointerMove(toStage_(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        stage_.pointerDown(toStage_(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        stage_.pointerUp(toStage_(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleTouch(event.tfinger);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        stage_.notify(On::BackKey);
      }
      break;
    case SDL_QUIT:  // the window's close button
      stage_.notify(On::BackKey);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
      break;
    default:
      break;
  }
}

void Input::handleTouch(const SDL_TouchFingerEvent& touch) {
  if (touch.type == SDL_FINGERDOWN && !finger_) finger_ = touch.fingerId;
  // An empty finger_ equals no id, so a second finger's moves are dropped even after the first has
  // lifted.
  if (finger_ != touch.fingerId) return;
  // SDL gives touch positions as fractions of the window, so 0.5 is the middle of the stage.
  const Point at{touch.x * stageRect.w, touch.y * stageRect.h};
  if (touch.type == SDL_FINGERDOWN) {
    stage_.pointerDown(at);  // which is "over" first
  } else if (touch.type == SDL_FINGERMOTION) {
    stage_.pointerMove(at);
  } else {
    finger_.reset();
    stage_.pointerUp(at);
  }
}

}  // namespace kelvane
