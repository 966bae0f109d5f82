#include "tester/src/ui/idle_text_measure.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "toolkit/async/ui_thread.h"

namespace lumacet {
namespace {

// The UI thread as a queue in posting order, run one task at a time, as the
// engine's loop runs its tasks between the events it takes in.
class UiThread {
 public:
  UiThread() {
    ui::setUiTaskPoster([this](std::chrono::milliseconds delay, ui::UiTask task) {
      delays.push_back(delay);
      tasks_.push_back(std::move(task));
    });
  }
  ~UiThread() { ui::setUiTaskPoster(nullptr); }
  bool runOne() {
    if (tasks_.empty()) return false;
    ui::UiTask task = std::move(tasks_.front());
    tasks_.pop_front();
    task();
    return true;
  }

  std::vector<std::chrono::milliseconds> delays;

 private:
  std::deque<ui::UiTask> tasks_;
};

TEST(IdleTextMeasureTest, EndsATaskAfterAFewMillisecondsAndLetsAKeyIn) {
  UiThread uiThread;
  std::vector<std::string> done;
  measureInIdleTasks({{"one", {}, {}}, {"two", {}, {}}, {"three", {}, {}}},
                     [&done](const ui::TextRun& run) {
                       // Longer than a task may take.
                       std::this_thread::sleep_for(std::chrono::milliseconds(5));
                       done.push_back(run.text);
                       // A key that comes while the first run is measured.
                       if (run.text == "one")
                         ui::postToUiThread([&done] { done.push_back("key"); });
                     });
  EXPECT_TRUE(done.empty()) << "the caller is held up";
  ASSERT_TRUE(uiThread.runOne());
  EXPECT_EQ(done, std::vector<std::string>{"one"});
  while (uiThread.runOne()) {
  }
  EXPECT_EQ(done, (std::vector<std::string>{"one", "key", "two", "three"}));
  // Each run after the first waits a moment, so that the engine takes in
  // what input came during the one before it first.
  ASSERT_EQ(uiThread.delays.size(), 5u);
  for (const int task : {2, 3, 4}) EXPECT_GT(uiThread.delays[task].count(), 0) << task;
}

TEST(IdleTextMeasureTest, QuickRunsShareATask) {
  UiThread uiThread;
  int measured = 0;
  measureInIdleTasks(std::vector<ui::TextRun>(100, ui::TextRun{"quick", {}, {}}),
                     [&measured](const ui::TextRun&) { ++measured; });
  ASSERT_TRUE(uiThread.runOne());
  EXPECT_EQ(measured, 100);
  EXPECT_FALSE(uiThread.runOne()) << "nothing is left to post";
}

}  // namespace
}  // namespace lumacet
