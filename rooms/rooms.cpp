/*
 * Builds a room from its class name, either for play or as a likeness that is just looked at. The
 * levels table maps the name to a constructor function, and makeRoom binds the puzzles to what
 * that returns. Both forms of makeLikeness end in makeRoom too, so a likeness is put together as a
 * played room is, but it gets a shell whose methods do nothing.
 */
#include "rooms/rooms.h"

#include <map>

#include "puzzles/puzzles.h"
#include "rooms/room1/level1.h"
#include "rooms/room2/level2.h"
#include "rooms/room3/level3.h"
#include "rooms/room4/level4.h"
#include "rooms/room5/level5.h"
#include "rooms/room6/level6.h"
#include "rooms/room7/level7.h"
#include "rooms/room8/level8.h"
#include "rooms/room9/level9.h"

namespace kelvane {
namespace {

template <class Level>
std::shared_ptr<Room> make(RoomHost& shell) {
  return std::make_shared<Level>(shell);
}

// The keys are views of string literals, which last as long as the program, so no name is copied.
const std::map<std::string_view, std::shared_ptr<Room> (*)(RoomHost&)> levels = {
    {"level1", make<level1>}, {"level2", make<level2>}, {"level3", make<level3>},
    {"level4", make<level4>}, {"level5", make<level5>}, {"level6", make<level6>},
    {"level7", make<level7>}, {"level8", make<level8>}, {"level9", make<level9>},
};

/// For a likeness, which is only looked at.
class NoShell final : public RoomHost {
 public:
  void interAdFun() override {}
  void showOphide(bool) override {}
  void startClock(int) override {}
  void stopClock(int) override {}
  void hideOptions() override {}
  void incFunc() override {}
  void scoreFunc(int) override {}
  void showScreen(std::string_view) override {}
  Totals totalScrCalculation() override { return {}; }
  void removeEventFun() override {}
  void decorefun() override {}
  void final_refresh() override {}
};

}  // namespace

std::shared_ptr<Room> makeLikeness(const Room& room) {
  const auto likeness = makeLikeness(room.className());
  // The likeness has already taken its own steps in the other overload; the steps of `room` come
  // on top of those.
  if (likeness) likeness->takeStepsOf(room);
  return likeness;
}

std::shared_ptr<Room> makeLikeness(std::string_view className) {
  // The room is constructed with a reference to this shell, so it must still exist after the
  // return. It holds no state, so likenesses can share it.
  static NoShell noShell;
  // The downcast is sound because makeRoom returns nothing but a Room or null, and null stays
  // null.
  const auto likeness = std::static_pointer_cast<Room>(makeRoom(className, noShell));
  // It has done all that a room just entered has done.
  if (likeness) likeness->takeStepsOf(*likeness);
  return likeness;
}

std::shared_ptr<Clip> makeRoom(std::string_view className, RoomHost& shell) {
  const auto level = levels.find(className);
  if (level == levels.end()) return nullptr;
  const std::shared_ptr<Room> room = level->second(shell);
  puzzles::bindAll(*room);
  return room;
}

}  // namespace kelvane
