#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvane {

/// A few sleeping threads that share a batch of jobs with the caller.
class Workers {
 public:
  Workers();
  ~Workers();

  /// The caller included.
  int count() const { return static_cast<int>(threads_.size()) + 1; }
  /// Calls `job` with 0 to `jobs` - 1, starting them in that order, and waits for all. The caller
  /// does `first` before it joins in.
  void run(int jobs, const std::function<void(int)>& job, const std::function<void()>& first = {});

 private:
  void work(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  const std::function<void(int)>* job_ = nullptr;
  int jobs_ = 0;
  int next_ = 0;
  int done_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kelvane
