#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "toolkit/async/ui_thread.h"

namespace ui {

// Tasks posted from any thread, run by the thread that pumps the queue.
// Tests install one as the UI-thread poster and pump it themselves.
class TaskQueue {
 public:
  void post(UiTask task);

  // Makes this queue the target of postToUiThread.
  void installAsUiThread();

  // Runs the tasks that are queued now and those they post; returns how many ran.
  int runPending();

  // Runs tasks as they arrive until done() holds or the timeout passes;
  // returns whether done() held.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<UiTask> tasks_;
};

}  // namespace ui
