#pragma once

#include <string>
#include <string_view>

namespace kelvane {

/// All that rooms and puzzles may ask of the shell. `room` is a number from 1 to 9.
class RoomHost {
 public:
  /// The totals as the overall-score screen writes them.
  struct Totals {
    std::string time;
    std::string score;
  };

  /// Shows an interstitial advert if one is ready, and otherwise asks for one.
  virtual void interAdFun() = 0;
  /// `ophide` covers the options button until a room has started, and while an item panel is open.
  virtual void showOphide(bool shown) = 0;
  virtual void startClock(int room) = 0;
  virtual void stopClock(int room) = 0;

  // A room's end, in this order.
  virtual void hideOptions() = 0;
  /// Unlocks the next room and stores progress.
  virtual void incFunc() = 0;
  /// Stops the room's clock and scores it.
  virtual void scoreFunc(int room) = 0;
  /// Leaves the room screen, which destroys the room.
  virtual void showScreen(std::string_view label) = 0;

  // For room 5's own copy of the overall-score screen.
  /// Adds up the nine scores and times, and notes that the game has been ended.
  virtual Totals totalScrCalculation() = 0;
  /// Stops the advert pacing and offers the rating prompt.
  virtual void removeEventFun() = 0;
  /// Opens the more-games panel.
  virtual void decorefun() = 0;
  /// Takes the stored scores and times back into memory.
  virtual void final_refresh() = 0;

 protected:
  ~RoomHost() = default;
};

}  // namespace kelvane
