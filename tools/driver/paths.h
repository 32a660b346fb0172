#pragma once

#include <string_view>
#include <vector>

#include "stage/stage.h"

namespace kelvane {

/// All that a driver path can mean, nearest first. Each of its names matches an instance name or a
/// class name among all descendants; "." is the shell and "bgClip" the room in play.
std::vector<Object*> resolvePath(Stage& stage, std::string_view path);

}  // namespace kelvane
