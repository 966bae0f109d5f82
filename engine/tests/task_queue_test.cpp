/*
 * Passes chosen times to TaskQueue instead of sleeping until tasks are due. Tasks go in through
 * post, come out of takeDue as a batch and are run by the caller.
 */
#include "task_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace engine {
namespace {

using Clock = TaskQueue::Clock;
using std::chrono::milliseconds;

TEST(TaskQueueTest, HandsOutDueTasksByTimeThenPostingOrder) {
  TaskQueue queue;
  const auto start = Clock::now();
  std::string ran;
  // Posted first but due after a and b, so time counts before posting order.
  queue.post(start + milliseconds(20), [&] { ran += "c"; });
  queue.post(start, [&] { ran += "a"; });
  queue.post(start, [&] { ran += "b"; });
  queue.post(start + milliseconds(50), [&] { ran += "d"; });

  // A task due at exactly the given time is handed out, here c at 20 ms.
  for (auto& task : queue.takeDue(start + milliseconds(20))) task();
  EXPECT_EQ(ran, "abc");
  EXPECT_TRUE(queue.takeDue(start + milliseconds(49)).empty());
  for (auto& task : queue.takeDue(start + milliseconds(50))) task();
  EXPECT_EQ(ran, "abcd");
  EXPECT_TRUE(queue.takeDue(start + milliseconds(1000)).empty());
}

TEST(TaskQueueTest, TakesTasksPostedFromOtherThreads) {
  TaskQueue queue;
  const auto start = Clock::now();
  int sum = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      // The threads only post; sum needs no lock because the tasks run on this thread after the
      // joins, 4 * 250 of them.
      for (int i = 0; i < 250; ++i) queue.post(start, [&] { ++sum; });
    });
  }
  for (auto& thread : threads) thread.join();
  for (auto& task : queue.takeDue(start)) task();
  EXPECT_EQ(sum, 1000);
}

}  // namespace
}  // namespace engine
