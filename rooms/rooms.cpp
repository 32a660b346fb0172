#include "rooms/rooms.h"

namespace kelvane {

std::shared_ptr<Clip> makeRoom(std::string_view, RoomHost&) {
  return nullptr;
}

}  // namespace kelvane
