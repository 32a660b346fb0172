#pragma once

#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The living room at sunset.
class level2 : public FurnishedRoom {
 public:
  explicit level2(RoomHost& shell);

 private:
  enum Item {
    SmallKey = 1,
    DoorKey,
    Carton,
    Boomerang,
    Star,
    Aerial,
    Handle,
    RoundGem,
    SquareGem,
    Medal,
    Record,
    Envelope,
    Magnet,
    Shears
  };

  void declareViews();
  void declarePanels();
  void declareClips();
  void restoreScene() override;
  void wireLamp();
  void wireShapeSlots();
  void wireLionsEyes();
  void wireBall();

  Flag ph1 = flag("ph1");    // the jug's lid is off
  Flag ph2 = flag("ph2");    // the record is out of its sleeve
  Flag ph3 = flag("ph3");    // the left side table is open
  Flag ph4 = flag("ph4");    // the ball is in its hole
  Flag ph5 = flag("ph5");    // the carton is open
  Flag ph6 = flag("ph6");    // the lamp has been lit
  Flag ph7 = flag("ph7");    // the right side table is open
  Flag ph8 = flag("ph8");    // the aerial is on the television
  Flag ph9 = flag("ph9");    // the television's dials are solved
  Flag ph10 = flag("ph10");  // the boomerang is placed
  Flag ph11 = flag("ph11");  // the star is placed
  Flag ph12 = flag("ph12");  // the chest's upper drawer is open
  Flag ph13 = flag("ph13");  // the lion has its round eye
  Flag ph14 = flag("ph14");  // the lion has its square eye
  Flag ph15 = flag("ph15");  // the lion's mouth is open
  Flag ph16 = flag("ph16");  // the bureau is open
  Flag ph17 = flag("ph17");  // the sofa is cut open
  Flag ph18 = flag("ph18");  // the envelope is open
  Flag ph19 = flag("ph19");  // the sofa's strongbox is open
  Flag ph20 = flag("ph20");  // the door's hatch is open
  Flag ph22 = flag("ph22");  // the chest's lower drawer is open
  Flag ph30 = flag("ph30");  // the prize wheel has turned
};

}  // namespace kelvane
