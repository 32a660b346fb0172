#pragma once

#include <array>

#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The toy inventor's workshop.
class level5 : public FurnishedRoom {
 public:
  explicit level5(RoomHost& shell);

 private:
  /// Items 1 to 9 are the parts of the doll's house; part N belongs on its spot `hits<N + 3>`.
  static constexpr int houseParts = 9;
  enum Item {
    Handle = 10,
    Hammer,
    Shears,
    WindingKey,
    MusicBox,
    Brush,
    Wheels,
    VioletGem,
    RedGem,
    GreenGem,
    DoorKey
  };

  void declareViews();
  void declareFurniture();
  void declareCopies();
  void declareSpares();
  void declareSeams();
  void declareWheels();
  void declareHouse();
  void declareFloorSafe();
  void declareMusicBox();
  void restoreScene() override;
  void showOverallScore();

  /// Opens the house once all its parts are in place.
  void openfn();
  /// Opens the floor safe once it has its three gems.
  void openfun();
  /// Takes the shears away once all three seams are cut.
  void freefun();
  void countWheels(int change);
  void fitWheel(Clip& car, std::string_view wheel);

  Flag o5 = flag("o5");    // the boat's sails have been seen
  Flag o6 = flag("o6");    // the window box has been seen
  Flag a24 = flag("a24");  // the blueprint has been seen
  // Each of the four marbles is home.
  std::array<Flag, 4> marbleHome{flag("o1"), flag("o2"), flag("o3"), flag("o4")};

  Flag pr1 = flag("pr1");        // the upper locker's lock is solved
  Flag pr2 = flag("pr2");        // the flower cupboard's
  Flag pr3 = flag("pr3");        // the lower locker's
  Flag pr4 = flag("pr4");        // the cuckoo clock's
  Flag open35 = flag("open35");  // the star cabinet's dial

  Flag open1 = flag("open1");    // the upper locker is open
  Flag open2 = flag("open2");    // the lower locker
  Flag o7 = flag("o7");          // the star cabinet's small door
  Flag open3 = flag("open3");    // the spare of that door
  Flag open4 = flag("open4");    // the cuckoo clock
  Flag open5 = flag("open5");    // the train's wagon
  Flag open6 = flag("open6");    // the robot's chest
  Flag open7 = flag("open7");    // the flower cupboard
  Flag open8 = flag("open8");    // the shirt's pocket
  Flag open9 = flag("open9");    // the armchair's patch
  Flag open10 = flag("open10");  // the stool's patch
  Flag open27 = flag("open27");  // the doll's house
  Flag open28 = flag("open28");  // the car's boot
  Flag open29 = flag("open29");  // the workbench's drawer
  Flag open30 = flag("open30");  // the drawing board is clean
  Flag open34 = flag("open34");  // the spares have been seen

  Flag a13 = flag("a13");  // the drawer has its handle
  Flag a14 = flag("a14");  // the brush has been used
  // Each part of the doll's house is in place.
  std::array<Flag, houseParts> partPlaced{flag("a1"), flag("a2"), flag("a3"),
                                          flag("a4"), flag("a5"), flag("a6"),
                                          flag("a7"), flag("a8"), flag("a9")};

  Flag bt1 = flag("bt1");  // the train's wheel is taken
  Flag bt2 = flag("bt2");  // the robot's wheel is taken
  Flag aq1 = flag("aq1");  // the car has its `roll2`
  Flag aq2 = flag("aq2");  // the car has its `roll1`
  int btcount = 0;         // wheels in the bar

  Flag open31 = flag("open31");  // the music box's lid is up
  Flag a15 = flag("a15");        // it has its winding key
  Flag open32 = flag("open32");  // its egg has risen
  Flag a16 = flag("a16");        // the hammer has been used
  Flag open33 = flag("open33");  // the egg is broken

  Flag a22 = flag("a22");        // the rug is turned back
  Flag a17 = flag("a17");        // the violet gem has been used
  Flag a18 = flag("a18");        // the red one
  Flag a19 = flag("a19");        // the green one
  Flag open36 = flag("open36");  // the violet gem shows in its socket
  Flag open37 = flag("open37");  // the red one
  Flag open38 = flag("open38");  // the green one
  Flag a23 = flag("a23");        // the floor safe is open

  Flag a20 = flag("a20");            // the door key has been used
  Flag opendoor = flag("opendoor");  // the door is unlocked
};

}  // namespace kelvane
