#pragma once

#include <span>
#include <string_view>

#include "stage/artwork.h"

/// What the build embeds in the program from this folder.
namespace kelvane::content {

/// The artwork: the shell's and each room's.
std::span<const art::Book* const> books();

/// "settings.json" or a table such as "languages/EN.txt"; empty if there is no such file.
std::string_view file(std::string_view name);

/// Ogg Vorbis.
std::string_view backgroundTrack();

}  // namespace kelvane::content
