/*
 * Looks a text file up by its exact name, scanning the embedded table from the front.
 */
#include "content/content.h"
#include "content/embedded.h"

namespace kelvane::content {

std::string_view file(std::string_view name) {
  for (const EmbeddedFile& each : textFiles) {
    if (each.name == name) return each.bytes;
  }
  return {};
}

}  // namespace kelvane::content
