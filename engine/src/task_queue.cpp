/*
 * Keeps tasks sorted by due time under one mutex; takeDue only hands them out, so the caller runs
 * them without the lock and they may post again.
 */
#include "task_queue.h"

namespace engine {

void TaskQueue::post(Clock::time_point due, Task task) {
  std::lock_guard lock(mutex_);
  tasks_.emplace(due, std::move(task));
}

std::vector<TaskQueue::Task> TaskQueue::takeDue(Clock::time_point now) {
  std::vector<Task> due;
  std::lock_guard lock(mutex_);
  // upper_bound lies past the tasks due exactly at now.
  auto end = tasks_.upper_bound(now);
  for (auto it = tasks_.begin(); it != end; ++it) due.push_back(std::move(it->second));
  tasks_.erase(tasks_.begin(), end);
  return due;
}

std::optional<TaskQueue::Clock::time_point> TaskQueue::nextDue() {
  std::lock_guard lock(mutex_);
  if (tasks_.empty()) return std::nullopt;
  return tasks_.begin()->first;
}

}  // namespace engine
