/*
 * Turns the level select page by page, with a second of stage time for each, until the tile is in
 * view or nine turns are spent, then taps it.
 */
#include "tools/driver/choose_room.h"

namespace kelvane {

void chooseRoom(Driver& driver, int room) {
  constexpr int pages = 9;
  const std::string tile = numbered("levl", room);
  for (int turns = 0; turns < pages && !driver.object(tile).inView(); ++turns) {
    driver.require(driver.object(tile).box().x > 0 ? "tap prevlevel" : "tap nextlevel");
    driver.wait(1000);
  }
  driver.require("tap " + tile);
}

}  // namespace kelvane
