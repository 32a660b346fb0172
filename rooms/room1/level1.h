#pragma once

#include <array>

#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The villa by the sea.
class level1 : public FurnishedRoom {
 public:
  explicit level1(RoomHost& shell);

 private:
  enum Item { Crank = 1, ShellKey, SunKey, Knife, BoatHook };

  void declareViews();
  void declareClips();
  void restoreScene() override;
  /// The object is there from the time that `found` is set until its item is taken.
  void showWhileLying(std::string_view path, Flag found, Item item);

  // The pail of shells, in bucket.cpp
  void wireBucket(Clip& bucket);

  Flag a1 = flag("a1");    // the locker is open, and the crank has fallen out
  Flag a2 = flag("a2");    // the cupboard is open
  Flag a3 = flag("a3");    // its shutter is wound up
  Flag a4 = flag("a4");    // the inner cupboard is open
  Flag a5 = flag("a5");    // its curtain is drawn aside
  Flag a6 = flag("a6");    // the twelve tiles are in order
  Flag a7 = flag("a7");    // the sailor's box is open
  Flag a8 = flag("a8");    // the postcard has been seen
  Flag a10 = flag("a10");  // the tiles on the wall have been seen
  /// The shells that lay on the dish when the shell key was taken: every view shows them there.
  std::array<Flag, 4> onDish{flag("dish1"), flag("dish2"), flag("dish3"), flag("dish4")};

  Flag b1 = flag("b1");  // the boat hook has been used
  Flag b2 = flag("b2");  // the knife has been used
  Flag b3 = flag("b3");  // the crank has been used
  Flag b4 = flag("b4");  // the shell key has been used
  Flag b5 = flag("b5");  // the sun key has been used
};

}  // namespace kelvane
