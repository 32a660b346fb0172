#pragma once

#include "rooms/framework/room.h"

namespace kelvane::puzzles {

/// Makes every puzzle class known to the room, whose artwork places the puzzles it has.
void bindAll(Room& room);

}  // namespace kelvane::puzzles
