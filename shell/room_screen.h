#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "rooms/framework/room_host.h"
#include "shell/room_clock.h"
#include "stage/clip.h"

namespace kelvane {

class Mainclass;

/// A fresh room of the class "level1" to "level9"; null if there is none.
using RoomFactory = std::function<std::shared_ptr<Clip>(std::string_view className, RoomHost&)>;

/// The screen "addlevel". The room and its clock live in `cont_mc`, and so end with the screen.
class RoomScreen {
 public:
  RoomScreen(Mainclass& shell, RoomFactory makeRoom);

  void enter();
  /// The room in play, if any.
  Clip* bgClip() const { return bgClip_.get(); }
  void showOphide(bool shown);
  void hideOptions();

  RoomClock clock;

 private:
  void startFunc();

  Mainclass& shell_;
  RoomFactory makeRoom_;
  Ref<Clip> bgClip_;
};

}  // namespace kelvane
