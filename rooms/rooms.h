#pragma once

#include <memory>
#include <string_view>

#include "rooms/framework/room_host.h"
#include "stage/clip.h"

namespace kelvane {

/// A fresh room of the class "level1" to "level9", to be built from the symbol of that class; null
/// for any other name.
std::shared_ptr<Clip> makeRoom(std::string_view className, RoomHost& shell);

}  // namespace kelvane
