#pragma once

#include <array>

#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The painter's conservatory: a studio, and a palm house behind it.
class level7 : public FurnishedRoom {
 public:
  explicit level7(RoomHost& shell);

 private:
  enum Item {
    Sketchbook = 1,
    PaintedPanel,
    Knife,
    Drawing,
    Screwdriver,
    BirdKey,
    Plan,
    Sponge,
    IvyKey,
    Chain,
    Cogwheel,
    Casket,
    SunflowerKey
  };

  void declareStudio();
  void declarePalmHouse();
  void declarePanels();
  void declareClips();
  void restoreScene() override;
  void restoreHiveFlowers();
  void wireScrews();

  Flag ph1 = flag("ph1");  // the cushion has been lifted
  Flag ph2 = flag("ph2");  // the sketchbook has been opened
  Flag ph3 = flag("ph3");  // the drawing has been unrolled
  Flag ph4 = flag("ph4");  // the painting's four flowers have been seen
  Flag ph5 = flag("ph5");  // the plan has been unfolded
  Flag ph6 = flag("ph6");  // the casket's buttons have been looked at

  Flag use1 = flag("use1");  // the triptych has its third panel
  Flag use2 = flag("use2");  // the parcel is cut open
  /// One for each screw of the black box.
  std::array<Flag, 4> unscrewed = {flag("use3"), flag("use4"), flag("use5"), flag("use6")};
  Flag use7 = flag("use7");    // the trellis is unlocked
  Flag use8 = flag("use8");    // the birdhouse is unlocked
  Flag use9 = flag("use9");    // the stained glass is washed
  Flag use10 = flag("use10");  // the winch has its cogwheel
  Flag use11 = flag("use11");  // the winch has its chain, and the grille is up
  Flag use12 = flag("use12");  // the garden door is unlocked

  Flag opennumber = flag("opennumber");  // the blue cabinet's lock is solved
  Flag opensymbol = flag("opensymbol");  // the paint stand's lock is solved
  Flag openframe = flag("openframe");    // the triptych is in order
  Flag openswap = flag("openswap");      // the peacock is whole
  Flag opencolors = flag("opencolors");  // the flower cupboard's lock is solved
  Flag opendraw = flag("opendraw");      // the bee has flown her round
  Flag openzoom = flag("openzoom");      // the stained-glass cupboard's lock is solved
  Flag openkey = flag("openkey");        // the casket's lock is solved
};

}  // namespace kelvane
