#pragma once

#include "tests/player/player.h"
#include "tools/driver/temp_folder.h"

namespace kelvane::test {

/// The real game with all nine rooms open, and a player who has just entered one.
class RoomSession : private TempFolder, public Session {
 public:
  explicit RoomSession(int number, unsigned seed = 1);

  Room& room() const;
  std::string_view view() const { return room().label(); }
  bool isSet(std::string_view flag) const { return bool(room().flagNamed(flag)); }
  const std::vector<int>& items() const { return room().bar().items(); }
  /// How many interstitial adverts have been asked for since the last look at the trace.
  int adverts() { return traced("ads: isInterstitialReady"); }

  /// Plays the room's walkthrough, from its "# In room N" line to just before the first line after
  /// that which holds `until`. Its shuffles are those of seed 1.
  void walkTo(std::string_view until);

  Player player{*this};
};

}  // namespace kelvane::test
