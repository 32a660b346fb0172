#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kelvane {

/// Gives the memory of dropped pixels back to the system, on a thread of its own, so that no
/// picture waits for it. The allocator's pools keep what is freed in them, and rasters are drawn
/// on all threads.
class Tidier {
 public:
  Tidier();

  /// Tidies once more, soon.
  void tidy();

 private:
  std::mutex mutex_;
  std::condition_variable_any due_;
  bool asked_ = false;
  /// Last, so that it stops before the rest goes.
  std::jthread thread_;
};

}  // namespace kelvane
