#include "tester/src/ui/idle_text_measure.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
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

TEST(IdleTextMeasureTest, MeasuresOneRunPerTaskAndLetsAKeyIn) {
  UiThread uiThread;
  std::vector<std::string> done;
  measureInIdleTasks({{"one", {}, {}}, {"two", {}, {}}, {"three", {}, {}}},
                     [&done](const ui::TextRun& run) {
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

}  // namespace
}  // namespace lumacet
