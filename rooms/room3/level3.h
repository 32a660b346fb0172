#pragma once

#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The attic playroom.
class level3 : public FurnishedRoom {
 public:
  explicit level3(RoomHost& shell);

 private:
  enum Item {
    Knives = 1,
    Wood,
    BrassHandle,
    Doll,
    Key,
    Winder,
    Chisel,
    HeartPicture,
    RoundPicture,
    DiamondPicture,
    Mallet,
    JackInTheBox,
  };

  /// Pieces that share one icon, and can be placed only once all of them have been found.
  struct Stack {
    Item item;
    std::string_view traceName;
    std::vector<Flag> found;
    std::vector<Flag> placed;
  };

  void declareViews();
  void declarePanels();
  void declareClips();
  void restoreScene() override;

  PickUp piece(const Stack& stack, int number);
  int showCount(const Stack& stack);
  void wireStackSpot(Clip& spot, const Stack& stack, int number, Action then);
  void wireTarget();
  void wireWheel();
  void turnWheelIfWhole();
  void restorePlaces();

  Flag ph1 = flag("ph1");    // the butterfly's wings are open
  Flag ph2 = flag("ph2");    // the round frame is filled
  Flag ph3 = flag("ph3");    // the diamond frame is filled
  Flag ph4 = flag("ph4");    // the heart frame is filled
  Flag ph5 = flag("ph5");    // the boot's number has been seen
  Flag ph6 = flag("ph6");    // the chest's lock is solved
  Flag ph11 = flag("ph11");  // the target has swung open
  Flag ph12 = flag("ph12");  // the table's lock is solved
  Flag ph13 = flag("ph13");  // the night table's drawer is open
  Flag ph14 = flag("ph14");  // the dolls' house is open
  Flag ph15 = flag("ph15");  // the jack-in-the-box has been wound
  Flag ph19 = flag("ph19");  // the brass handle is on the wheel
  Flag ph20 = flag("ph20");  // the wheel has turned
  Flag ph30 = flag("ph30");  // the clay ball is broken
  Flag ph31 = flag("ph31");  // the chisel stands in the ball

  Stack knives{Knives,
               "nfcnt",
               {flag("nf1"), flag("nf2"), flag("nf3"), flag("nf4")},
               {flag("ph7"), flag("ph8"), flag("ph9"), flag("ph10")}};
  Stack wood{Wood,
             "wdcnt",
             {flag("wd1"), flag("wd2"), flag("wd3")},
             {flag("ph16"), flag("ph17"), flag("ph18")}};
};

}  // namespace kelvane
