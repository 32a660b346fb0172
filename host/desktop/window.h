#pragma once

#include <SDL.h>

#include "host/render/renderer.h"

namespace kelvane {

/// The game's window, which the stage is stretched to fill.
class Window {
 public:
  /// Throws std::runtime_error with a sentence for the player.
  explicit Window(bool fullScreen);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Touches the screen only where the picture has changed, and tells whether it has.
  bool show(const DisplayList& list);
  /// The system has lost or resized the picture.
  void invalidate() { renderer_.invalidate(); }
  void setHandCursor(bool hand);

  Point toStage(int x, int y) const;
  /// Milliseconds from one picture of the display to the next.
  double refreshPeriod() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  bool pictureShown_ = false;
  bool fullScreenDue_;
  Renderer renderer_;
  /// Only for a display whose pixels are not laid out like ours.
  Image spareCanvas_;
};

}  // namespace kelvane
