/*
 * A request only raises a flag under the mutex; the thread lowers it before trimming unlocked, so
 * requests during a trim merge into one more.
 */
#include "host/render/tidier.h"

#include <malloc.h>

namespace kelvane {

Tidier::Tidier()
    : thread_([this](std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (due_.wait(lock, stop, [this] { return asked_; })) {
          asked_ = false;
          lock.unlock();
          malloc_trim(0);
          lock.lock();
        }
      }) {}

void Tidier::tidy() {
  {
    const std::lock_guard lock(mutex_);
    asked_ = true;
  }
  due_.notify_one();
}

}  // namespace kelvane
