#pragma once

#include "puzzles/memory_game.h"
#include "rooms/framework/furnished_room.h"

namespace kelvane {

/// The art-deco hotel suite.
class level6 : public FurnishedRoom {
 public:
  explicit level6(RoomHost& shell);

 private:
  enum Item {
    IceBucket = 1,
    Siphon,
    Crank,
    Fan,
    Bag,
    Doorknob,
    Tile,
    Hammer,
    PushButton,
    Passport,
    SmallKeys,
    Watch,
    Casket,
    RoomKey,
    FanInlay,
    MoonInlay,
    ArrowInlay,
    BoltInlay,
  };

  /// One of the casket's four hollows.
  struct Hollow {
    std::string_view spot;
    std::string_view picture;
    Item inlay;
    Flag filled;
  };

  void declareSalon();
  void declareBedroom();
  void declarePanels();
  void declareClips();
  void restoreScene() override;
  void started() override;
  void goingBack() override;

  /// A place that holds the small key `name`, and its copies from further away.
  void hideKeyIn(std::string_view className, std::vector<std::string_view> copies, int frame,
                 std::string_view name, Flag taken);
  void countKeys(int change);
  void wireKeyhole(std::string_view spot, std::string_view hole, Flag turned);
  bool safeIsOpen() const { return use7 && use8 && use9; }

  void wireCasket(Clip& casket);
  void showCasketOnIcon();
  bool casketIsOpen() const { return use11 && use12 && use13 && use14; }

  Flag ph1 = flag("ph1");    // the sideboard's left door is open
  Flag ph2 = flag("ph2");    // the painting has been seen
  Flag ph3 = flag("ph3");    // the ice bucket's lid is off
  Flag ph4 = flag("ph4");    // the gramophone is open
  Flag ph5 = flag("ph5");    // the record is out of its sleeve
  Flag ph6 = flag("ph6");    // the fan is spread
  Flag ph7 = flag("ph7");    // the push button has been pressed
  Flag ph8 = flag("ph8");    // the floor is open
  Flag ph9 = flag("ph9");    // the passport is open
  Flag ph10 = flag("ph10");  // the watch is open
  Flag ph11 = flag("ph11");  // the casket's top has been looked at
  Flag ph12 = flag("ph12");  // the neon sign is on
  Flag ph13 = flag("ph13");  // the sweets have been seen

  Flag use1 = flag("use1");  // the fire is out
  Flag use2 = flag("use2");  // the gramophone is wound
  Flag use3 = flag("use3");  // the sliding panel is open
  Flag use4 = flag("use4");  // the mosaic has all its tiles
  Flag use5 = flag("use5");  // the glass case is broken
  Flag use6 = flag("use6");  // the push button is in its plate
  Flag use7 = flag("use7");  // the safe's three keyholes
  Flag use8 = flag("use8");
  Flag use9 = flag("use9");
  Flag use10 = flag("use10");  // the door is unlocked
  Flag use11 = flag("use11");  // the casket's four hollows
  Flag use12 = flag("use12");
  Flag use13 = flag("use13");
  Flag use14 = flag("use14");

  Flag k11 = flag("k11");      // the key under the sofa is taken
  Flag k12 = flag("k12");      // the one in the cocktail cabinet
  Flag k13 = flag("k13");      // the one in the trunk
  Flag ggvar = flag("ggvar");  // all three are, and may be used

  // Solved puzzles
  Flag opensymbol = flag("opensymbol");    // the fire screen
  Flag opennumber = flag("opennumber");    // the cocktail cabinet
  Flag openboxx = flag("openboxx");        // its cards
  Flag openrotate = flag("openrotate");    // the jewel case
  Flag openswap = flag("openswap");        // the mosaic
  Flag opentulda = flag("opentulda");      // the trunk
  Flag openswap1 = flag("openswap1");      // its tiles
  Flag openmatch = flag("openmatch");      // the clock
  Flag opendiamond = flag("opendiamond");  // the dressing table's left door
  Flag openphone = flag("openphone");      // its right door
  Flag opensweet = flag("opensweet");      // the sideboard's door

  const Hollow hollows_[4] = {
      {"hitobj11", "pendrive", BoltInlay, use11},
      {"hitobj12", "wifisym", FanInlay, use12},
      {"hitobj13", "arrow1", ArrowInlay, use13},
      {"hitobj14", "romsym", MoonInlay, use14},
  };
  /// Small keys in the bar.
  int ggcout = 0;
  puzzles::MemoryDeal deal_;
};

}  // namespace kelvane
