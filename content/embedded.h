/*
 * Declares the table entry that pairs a name with its bytes, and two tables of such entries.
 */
#pragma once

#include <span>
#include <string_view>

namespace kelvane::content {

struct EmbeddedFile {
  std::string_view name;
  std::string_view bytes;
};

// Written by cmake/embed.cmake.
extern const std::span<const EmbeddedFile> textFiles;
extern const std::span<const EmbeddedFile> soundFiles;

}  // namespace kelvane::content
