#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

#include "toolkit/async/ui_thread.h"

namespace ui {

// Tasks posted from any thread, run by the thread that pumps the queue.
// Tests install one as the UI-thread poster and pump it themselves.
class TaskQueue {
 public:
  void post(UiTask task);
  void postAfter(std::chrono::milliseconds delay, UiTask task);

  // Makes this queue the target of postToUiThread.
  void installAsUiThread();

  // Runs the tasks that are due now and those they post that are due; returns
  // how many ran.
  int runPending();

  // Runs tasks as they fall due until done() holds or the timeout passes;
  // returns whether done() held.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  // By due time; tasks due at the same time keep the order they came in.
  std::multimap<std::chrono::steady_clock::time_point, UiTask> tasks_;
};

}  // namespace ui
