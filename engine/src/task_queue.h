#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

// Tasks waiting for their time, safe to post from any thread. Tasks due at
// the same time run in the order they were posted.
class TaskQueue {
 public:
  using Clock = std::chrono::steady_clock;
  using Task = std::function<void()>;

  void post(Clock::time_point due, Task task);
  // Removes and returns every task due at or before now, earliest first.
  std::vector<Task> takeDue(Clock::time_point now);
  // When the earliest task is due; none when no task waits.
  std::optional<Clock::time_point> nextDue();

 private:
  std::mutex mutex_;
  std::multimap<Clock::time_point, Task> tasks_;
};

}  // namespace engine
