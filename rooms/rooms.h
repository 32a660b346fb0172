#pragma once

#include <memory>
#include <string_view>

#include "rooms/framework/room_host.h"
#include "stage/clip.h"

namespace kelvane {

/// A fresh room of the class "level1" to "level9", to be built from the symbol of that class; null
/// for any other name.
std::shared_ptr<Clip> makeRoom(std::string_view className, RoomHost& shell);

class Room;
/// A fresh room of the class of `room`, which has done what `room` has done and counts as started,
/// to be built on a stage of its own: each view that it is sent to shows as `room` would show it
/// now, but for what the player holds. It tells the shell nothing.
std::shared_ptr<Room> makeLikeness(const Room& room);
/// The same, of a room of the class `className` that has only just been entered.
std::shared_ptr<Room> makeLikeness(std::string_view className);

}  // namespace kelvane
