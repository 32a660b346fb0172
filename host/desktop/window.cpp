#include "host/desktop/window.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kelvane {
namespace {

void startVideo() {
  // SDL would otherwise settle for a driver that shows nothing.
  const char* drivers = "kmsdrm";
  if (SDL_getenv("WAYLAND_DISPLAY")) drivers = "wayland";
  if (SDL_getenv("DISPLAY")) drivers = "x11";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  // X11 takes our pixels as they are; by way of OpenGL they would cost time and much memory.
  if (SDL_getenv("DISPLAY")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("there is no display to open a window on.");
  }
  SDL_StopTextInput();
}

}  // namespace

Window::Window(bool fullScreen) : fullScreenDue_(fullScreen) {
  startVideo();
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(stageRect.w),
                 int(stageRect.h)};
  // Asking for the display's size as well fills it even where no window manager runs.
  if (fullScreen) SDL_GetDisplayBounds(0, &place);
  window_ = SDL_CreateWindow(
      "Kelvane", place.x, place.y, place.w, place.h,
      SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE));
  if (!window_) throw std::runtime_error(std::string("no window can be opened: ") + SDL_GetError());
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window() {
  SDL_FreeCursor(hand_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Window::show(const DisplayList& list) {
  // SDL waits a tenth of a second for the window manager here, so the first picture goes first.
  if (pictureShown_ && std::exchange(fullScreenDue_, false)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    invalidate();
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  const Uint32 format = surface->format->format;
  const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  const Image own(static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                  surface->pitch / 4);
  if (!direct && spareCanvas_.box() != own.box()) spareCanvas_ = Image(surface->w, surface->h);

  const PixelBox changed = renderer_.draw(list, direct ? own : spareCanvas_);
  if (changed.empty()) return false;
  if (!direct) {
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, spareCanvas_.row(0),
                      surface->w * 4, format, surface->pixels, surface->pitch);
  }
  const SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  pictureShown_ = true;
  return true;
}

void Window::setHandCursor(bool hand) {
  if (std::exchange(handShown_, hand) != hand) SDL_SetCursor(hand ? hand_ : SDL_GetDefaultCursor());
}

Point Window::toStage(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  return {x * stageRect.w / width, y * stageRect.h / height};
}

double Window::refreshPeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
  return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

}  // namespace kelvane
