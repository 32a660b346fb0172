#pragma once

#include "stage/host.h"

namespace kelvane {

/// The background track, of which at most one copy plays.
class Music {
 public:
  explicit Music(Host& host) : host_(host) {}

  /// From its beginning, unless the player has muted it.
  void start();
  void stop();

  bool muted() const { return pauseSoundVar_; }
  void setMuted(bool muted);

 private:
  Host& host_;
  bool pauseSoundVar_ = false;
  bool playing_ = false;
};

}  // namespace kelvane
