/*
 * Carries out the game's requests on a desktop: tracing to standard error, chance, links and
 * keeping the screen on. The random sequence depends on the seed alone, so the same seed gives the
 * same numbers.
 */
#include "host/desktop/desktop_host.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "host/common/json_files.h"
#include "host/common/processor.h"

namespace kelvane {

DesktopHost::DesktopHost(const std::filesystem::path& dataFolder, unsigned seed, bool verbose)
    : data_(dataFolder), settings_(data_.settings()), chance_(seed), verbose_(verbose) {}

void DesktopHost::trace(std::string_view line) {
  if (verbose_ || line.starts_with("fault:")) std::cerr << std::string(line) + '\n';
}

double DesktopHost::random() {
  // Divides 32 random bits by 2^32, so 0 can come up but 1 can't: 2^31 gives 0.5.
  return std::ldexp(chance_(), -32);
}

void DesktopHost::openLink(std::string_view url) {
  if (!isWebLink(url)) {
    std::cerr << "kelvane: only http and https links are opened.\n";
    return;
  }
  std::string opener = "xdg-open";
  std::string address(url);
  char* arguments[] = {opener.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
    std::cerr << "kelvane: the browser can't be started: " << std::strerror(error) << ".\n";
    return;
  }
  // Collects the child's exit status without blocking the game, so that no zombie is left.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopHost::keepAwake() {
  SDL_DisableScreenSaver();
}

std::string DesktopHost::processor() const {
  return processorFamily;
}

}  // namespace kelvane
