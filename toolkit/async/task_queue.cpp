#include "toolkit/async/task_queue.h"

#include <utility>

namespace ui {

void TaskQueue::post(UiTask task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  arrived_.notify_all();
}

void TaskQueue::installAsUiThread() {
  setUiTaskPoster([this](UiTask task) { post(std::move(task)); });
}

int TaskQueue::runPending() {
  int ran = 0;
  for (;;) {
    UiTask task;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty()) return ran;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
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
    if (!arrived_.wait_until(lock, deadline, [this] { return !tasks_.empty(); })) return done();
  }
}

}  // namespace ui
