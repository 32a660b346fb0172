// In a file of its own, so that a program that never plays the track does not carry it.

#include "content/content.h"
#include "content/embedded.h"

namespace kelvane::content {

std::string_view backgroundTrack() {
  return soundFiles.front().bytes;
}

}  // namespace kelvane::content
