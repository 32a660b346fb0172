#pragma once

#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The detective's office.
class level4 : public FurnishedRoom {
 public:
  explicit level4(RoomHost& shell);

 private:
  enum Item { MugShot = 1, BrassKey, Cog, Brush, Kit, Hammer, Pen, Lead, Fingerprint, SilverKey };

  void declareViews();
  void declarePanels();
  void declareClips();
  void declareDoorControls();
  /// Every close-up leads back to the main view, even one that was entered from another.
  void closeUp(std::string_view label, Action script = {});
  void enterMainView();

  void restoreScene() override;
  void restoreRedBox();
  void restoreMonitors(const std::string& rack);

  /// The scanner opens the pen's hatch.
  void callfun();
  /// Notes when all four chips have been turned over.
  void callfun2();
  /// The open safe needs its mug shot no longer.
  void freefn();

  Flag open1 = flag("open1");    // the wastebasket is tipped out
  Flag open2 = flag("open2");    // the red box's switch is thrown
  Flag open3 = flag("open3");    // the red button has been pressed
  Flag open4 = flag("open4");    // the red box is open
  Flag open5 = flag("open5");    // the safe is open
  Flag open6 = flag("open6");    // the first chip is turned over,
  Flag open7 = flag("open7");    // the second,
  Flag open8 = flag("open8");    // the third
  Flag open9 = flag("open9");    // and the fourth
  Flag open11 = flag("open11");  // the filing cabinet is unlocked
  Flag open12 = flag("open12");  // the winch has its cog
  Flag open13 = flag("open13");  // the monitors' cable is mended
  Flag open14 = flag("open14");  // the tumbler is dusted
  Flag open15 = flag("open15");  // the glass over the door's button is broken
  Flag open16 = flag("open16");  // the scanner has the fingerprint
  Flag open17 = flag("open17");  // the pen's hatch is open
  Flag open18 = flag("open18");  // the eleven keys are uncovered
  Flag open19 = flag("open19");  // the kit is open
  Flag open20 = flag("open20");  // the pen is unscrewed
  Flag open21 = flag("open21");  // the door's button has worked
  Flag open23 = flag("open23");  // all four chips are turned over
  Flag open26 = flag("open26");  // the keypad case is open
  Flag open27 = flag("open27");  // the clock is set
  Flag open28 = flag("open28");  // the scan is over

  Flag pr1 = flag("pr1");  // the safe's lock is solved
  Flag pr2 = flag("pr2");  // the chip lock is solved
  Flag pr3 = flag("pr3");  // the keypad case has accepted its code
  Flag pr4 = flag("pr4");  // the eleven keys are solved

  Flag y1 = flag("y1");      // the silver key has been used
  Flag y2 = flag("y2");      // the hammer has been used
  Flag kv67 = flag("kv67");  // the fingerprint has been used
  Flag f4 = flag("f4");      // freefn() has run
};

}  // namespace kelvane
