#pragma once

#include "tools/driver/driver.h"

namespace kelvane {

/// On the level select, turns the pages to the room's tile and presses it.
void chooseRoom(Driver& driver, int room);

}  // namespace kelvane
