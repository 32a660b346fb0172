#pragma once

#include <array>

#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The research submarine.
class level8 : public FurnishedRoom {
 public:
  explicit level8(RoomHost& shell);

 private:
  // clang-format off
  enum Item {
    Fish = 1, Disc, PushButton, Logbook, Spanner, Chart, Box, Gear, Ball, Card,
    Starfish, Seahorse, Scallop, Crab, Nautilus, Coral, Auger, Turtle
  };
  /// In the order of their places on the specimen cabinet.
  static constexpr std::array creatures = {
      Starfish, Seahorse, Scallop, Crab, Nautilus, Coral, Auger, Turtle, Fish};
  // clang-format on

  void declareForwardViews();
  void declareAftViews();
  void declarePanels();
  void declareClips();
  void restoreScene() override;
  void restoreComputer();

  /// `use5` to `use13`: the creature for this place, from 1, is on the specimen cabinet.
  Flag placed(int place) { return flag(numbered("use", place + 4)); }
  void wireCabinet();
  void creaturePlaced(int place);

  // The box with ten holes, in ball_box.cpp.
  void declareBallBox();
  void dropBall(int hole);
  bool ballHasRunItsCourse() const;

  Flag ph1 = flag("ph1");  // the lamp is lit
  Flag ph2 = flag("ph2");  // the computer's tray is out
  Flag ph3 = flag("ph3");  // the cat has shown its three signs
  Flag ph5 = flag("ph5");  // the logbook is open
  Flag ph6 = flag("ph6");  // the chart is unfolded
  Flag ph7 = flag("ph7");  // the box's lid is off
  Flag ph8 = flag("ph8");  // the pillow has been lifted
  Flag ph9 = flag("ph9");  // the winch has been cranked

  Flag use1 = flag("use1");  // the disc is in the computer
  Flag use2 = flag("use2");  // the cat has its button
  Flag use3 = flag("use3");  // the steel cover is unbolted
  Flag use4 = flag("use4");  // the winch has its gear

  Flag opendornel = flag("opendornel");    // the disc cabinet's letters are set
  Flag opencross = flag("opencross");      // the sonar locker's pictures are whole
  Flag opentoy = flag("opentoy");          // the book locker's dials are set
  Flag opencard = flag("opencard");        // the winch's keys have been pressed in order
  Flag cabinetFull = flag("cabinetFull");  // all nine creatures are in their places

  /// How many of the box's holes have been taken in the right order.
  int cnt = 0;
};

}  // namespace kelvane
