#pragma once

#include <string_view>

#include "stage/events.h"

namespace kelvane {

/// All that differs between the four kinds of room: A (room 1), B (2 and 3), C (4 and 5) and
/// D (6 to 9).
struct Variant {
  /// Instance names; empty where the variant has no such thing.
  struct Names {
    std::string_view bar;
    std::string_view backButton;
    std::string_view nextBlocker;
    std::string_view prevBlocker;
    /// Takes all presses until the start, and while something has to run undisturbed.
    std::string_view blocker;
    /// Lies under an open item panel.
    std::string_view backdrop;
    /// Covers the bar until the start.
    std::string_view barCover;
    /// A text field that is hidden when the pointer leaves an icon.
    std::string_view itemName;
    /// Followed by the item's number: the flag that says it has been picked up.
    std::string_view takenFlag;
  };

  struct Navigation {
    On hotspotsOn = On::Press;
    /// The main view's hotspots answer only from the start step after each entry.
    bool hotspotsWait = false;
    On backOn = On::Press;
    Time backMs = 0;
  };

  struct Holding {
    /// A press on a use spot with the wrong item takes the glow away.
    bool missClearsGlow = false;
    /// Any press on a use spot, and a panel's opening and closing, leave nothing held.
    bool dropsReadily = false;
    /// An item that is used and stays in the bar stays held too.
    bool keepsUsedItem = false;
    /// An item whose panel has been opened stays held, whatever is chosen after it.
    bool keepsPanelItems = false;
  };

  enum class PanelMotion { Appears, SlidesFromParking, SlidesFromAbove };

  Names names;
  /// From each entry of the main view to the start step.
  Time startMs = 200;
  Navigation navigation;
  Holding holding;
  int slots = 0;
  /// The arrows' alpha from the start until they first change.
  double startArrowAlpha = 0.5;
  /// The next arrow follows the slots as a pick-up seeks a free one and as gaps are closed, not
  /// the items beyond the page shown: a pick-up lights it once a sixth item is in the bar,
  /// whatever the page.
  bool arrowFollowsSlots = false;
  PanelMotion panelMotion = PanelMotion::Appears;
  On panelClosesOn = On::Click;

  static const Variant A;
  static const Variant B;
  static const Variant C;
  static const Variant D;
};

/// What a room tells the framework about itself.
struct RoomPlan {
  int number;
  const Variant& variant;
  /// The bar has icons `obj1` to `obj<items>`.
  int items;
  /// Room 4 shows this many slots at once, and never pages; 0 for the variant's pages of five.
  int unpagedSlots = 0;
  Time panelSlideMs = 500;
  /// Each entry of the main view takes the glow away, though the item stays held.
  bool startClearsGlow = false;
  /// From the scoring to the end step, which leaves the room 500 ms later.
  Time endStepMs = 0;
};

}  // namespace kelvane
