#pragma once

#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The astronomer's parlour.
class level9 : public FurnishedRoom {
 public:
  explicit level9(RoomHost& shell);

 private:
  enum Item { Screwdriver = 1, Scissors, Cable, Teacup, Book, Caddy, Flask, TeaBag, Key };

  void declareViews();
  void declarePanels();
  void declareClips();
  void restoreScene() override;
  void wireKeypad();

  Flag ph1 = flag("ph1");  // the painting's three signs have been seen
  Flag ph2 = flag("ph2");  // the television has been switched on
  Flag ph3 = flag("ph3");  // the laptop has accepted its code
  Flag ph4 = flag("ph4");  // the tea bag has been lifted out of the cup
  Flag ph5 = flag("ph5");  // the tea bag's tag has been unfolded
  Flag ph6 = flag("ph6");  // the book's clasp has been looked at

  Flag use1 = flag("use1");  // the wall cabinet's cover is unscrewed
  Flag use2 = flag("use2");  // the loudspeaker is cut open
  Flag use3 = flag("use3");  // the television is plugged in
  Flag use4 = flag("use4");  // the tea is poured
  Flag use5 = flag("use5");  // the door is unlocked

  Flag opendesign = flag("opendesign");  // the cupboard's lock is solved
  Flag openswap = flag("openswap");      // the wall cabinet's picture is whole
  Flag openarray = flag("openarray");    // the tea cupboard's rings are in order
  Flag opensymbol = flag("opensymbol");  // the book's lock is solved
};

}  // namespace kelvane
