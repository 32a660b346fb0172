/*
 * Caller and threads draw job indices from one counter under the mutex, and a batch ends when the
 * finished count reaches its total, so batches must not overlap.
 */
#include "host/render/workers.h"

#include <algorithm>

namespace kelvane {

Workers::Workers() {
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  for (unsigned i = 1; i < cores; ++i) {
    threads_.emplace_back([this] {
      std::unique_lock lock(mutex_);
      while (!stopping_) {
        work(lock);
        started_.wait(lock, [this] { return stopping_ || next_ < jobs_; });
      }
    });
  }
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::run(int jobs, const std::function<void(int)>& job,
                  const std::function<void()>& first) {
  std::unique_lock lock(mutex_);
  job_ = &job;
  jobs_ = jobs;
  next_ = done_ = 0;
  lock.unlock();
  // The caller takes a share too: on four cores, 3 jobs wake 2 threads, or 3 while `first`
  // occupies it.
  for (int i = first ? 0 : 1; i < std::min(jobs, count()); ++i) started_.notify_one();
  if (first) first();
  lock.lock();
  work(lock);
  finished_.wait(lock, [this] { return done_ == jobs_; });
}

// Entered and left with `lock` held, which is released only while a job runs.
void Workers::work(std::unique_lock<std::mutex>& lock) {
  while (next_ < jobs_) {
    const int index = next_++;
    lock.unlock();
    (*job_)(index);
    lock.lock();
    if (++done_ == jobs_) finished_.notify_one();
  }
}

}  // namespace kelvane
