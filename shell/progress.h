#pragma once

#include <array>

#include "rooms/framework/room_host.h"
#include "shell/record.h"

namespace kelvane {

inline constexpr int roomCount = 9;

/// Which rooms are open, and each room's time and score. The first stored result of a room stands.
class Progress {
 public:
  Progress(Host& host, Record& record);

  /// Rooms 1 to this one can be chosen.
  int selectCnt() const { return selectCnt_; }
  int gameScore(int room) const { return results_[room - 1].gameScore; }

  /// One more second spent in the room. The count goes on over all visits of a run.
  void timerFunc(int room);
  /// Unlocks the room after `finished`.
  void incFunc(int finished);
  /// Scores a finished room, and stores its result if it is the first.
  void scoreFunc(int room);
  /// Takes the stored results back into memory.
  void final_refresh();
  RoomHost::Totals totalScrCalculation() const;

 private:
  struct Result {
    int timeCount = 0;
    int gameScore = 0;
  };

  void restore(int room);
  void storeFirst(const std::string& key, int value);

  Host& host_;
  Record& record_;
  int selectCnt_;
  std::array<Result, roomCount> results_;
};

}  // namespace kelvane
