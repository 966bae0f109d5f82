/*
 * Holds tasks sorted by due time, which any thread may add and the pumping thread takes out one by
 * one.
 */
#include "toolkit/async/task_queue.h"

#include <algorithm>
#include <utility>

namespace ui {

void TaskQueue::post(UiTask task) { postAfter(std::chrono::milliseconds(0), std::move(task)); }

void TaskQueue::postAfter(std::chrono::milliseconds delay, UiTask task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.emplace(std::chrono::steady_clock::now() + delay, std::move(task));
  }
  // Wakes a waiting runUntil, since the new task may be due before the time it is sleeping
  // towards.
  arrived_.notify_all();
}

void TaskQueue::installAsUiThread() {
  setUiTaskPoster(
      [this](std::chrono::milliseconds delay, UiTask task) { postAfter(delay, std::move(task)); });
}

int TaskQueue::runPending() {
  int ran = 0;
  for (;;) {
    UiTask task;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty() || tasks_.begin()->first > std::chrono::steady_clock::now()) return ran;
      task = std::move(tasks_.begin()->second);
      tasks_.erase(tasks_.begin());
    }
    // Runs without the lock, so the task can post to this same queue.
    task();
    ++ran;
  }
}

bool TaskQueue::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    runPending();
    if (done()) return true;
    std::unique_lock lock(mutex_);
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // A task that came in after runPending is already in the map here, so its due time ends the
    // wait at once and no wake-up is lost.
    const auto wakeAt = tasks_.empty() ? deadline : std::min(deadline, tasks_.begin()->first);
    arrived_.wait_until(lock, wakeAt);
  }
}

}  // namespace ui
