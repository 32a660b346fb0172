/*
 * Starts the program: reads the options, opens the window and the host, and runs the game loop
 * until the host is asked to exit. Each turn advances the stage, shows its picture, sleeps until
 * input or the next due time, then feeds the waiting events to the stage. An exception on the way
 * is printed, and the program returns 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>

#include "content/content.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/input.h"
#include "host/desktop/window.h"
#include "shell/game.h"

namespace kelvane {
namespace {

bool needsRepainting(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

void run(Window& window, DesktopHost& host) {
  const auto clock = [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<Time, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  Stage stage(host, content::books());
  startGame(stage);
  Input input(stage, [&](int x, int y) { return window.toStage(x, y); });

  while (!host.exitRequested()) {
    const Time frameStart = clock();
    stage.advanceTo(frameStart);
    if (window.show(stage.displayList())) host.trace("window: picture");
    window.setHandCursor(stage.showsHandCursor());

    // Sleep until there is input or something to do, and while things move for one refresh.
    int timeout = -1;
    if (const std::optional<Time> wake = stage.nextWake()) {
      // With a frame begun at 1000 and wake at 1500, the target is 1500. With wake at 1000 and a
      // period of 16.7 it is 1016.7; if 5 ms are already spent, the remaining 11.7 round up to 12.
      // Rounding down would wake the loop before its time.
      const Time until = *wake > frameStart ? *wake : frameStart + window.refreshPeriod();
      timeout = static_cast<int>(std::ceil(std::max(0.0, until - clock())));
    }
    SDL_Event event;
    // Only the first call waits; the rest empty the queue, so a burst of events costs one picture.
    for (int got = SDL_WaitEventTimeout(&event, timeout); got; got = SDL_PollEvent(&event)) {
      if (needsRepainting(event)) window.invalidate();
      // Brings the stage up to the present before the event, since the wait may have been long.
      stage.advanceTo(clock());
      input.handle(event);
      // Lets whoever plays the window from outside keep in step, however busy the machine is.
      if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYUP)
        host.trace("window: released");
    }
  }
}

}  // namespace
}  // namespace kelvane

int main(int argc, char** argv) {
  bool windowed = false;
  bool verbose = false;
  std::filesystem::path data = kelvane::DataFolder::standardPath();
  unsigned seed = std::random_device()();
  CLI::App app("Kelvane: nine rooms, and a way out of each.", "kelvane");
  app.add_flag("--windowed", windowed, "Play in a window instead of full screen");
  app.add_option("--data", data, "The folder of the record and the settings")->option_text("DIR");
  app.add_option("--seed", seed, "The seed of all chance, as for kelvane-drive")->option_text("N");
  app.add_flag("--trace", verbose, "Print the game's trace on standard error");
  app.set_version_flag("--version", "Kelvane " KELVANE_VERSION);
  CLI11_PARSE(app, argc, argv);

  // The record is safe at any moment, so there is nothing to wind up.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { _exit(0); });

  try {
    // Built before the host and so destroyed after it: the host's music player closes its device
    // before the window calls SDL_Quit.
    kelvane::Window window(!windowed);
    kelvane::DesktopHost host(data, seed, verbose);
    kelvane::run(window, host);
  } catch (const std::exception& error) {
    std::cerr << "kelvane: " << error.what() << '\n';
    return 1;
  }
}
