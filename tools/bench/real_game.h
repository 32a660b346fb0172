#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvane {

/// A figure of /proc/PID/status, such as "VmHWM", in MiB.
double memoryMib(pid_t process, std::string_view field);

/// The game's own program, running full screen on the display if there is one and else on SDL's
/// stand-in for one, without sound and with nothing stored.
class RealGame {
 public:
  explicit RealGame(const std::filesystem::path& program);
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;
  ~RealGame();

  /// Waits for the next picture; false if none comes within `ms`. Throws if the game has ended.
  bool nextPicture(double ms);
  /// The processor time of all its threads so far.
  double cpuMs() const;

 private:
  pid_t process_ = 0;
  /// Its standard error.
  int trace_ = -1;
  std::string unread_;
};

}  // namespace kelvane
