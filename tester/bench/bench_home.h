#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "tester/tests/screen_harness.h"
#include "toolkit/async/ui_thread.h"

namespace lumacet {

// Every board key as (USB HID usage ID, key id), in usage order.
const std::vector<std::pair<int, std::string_view>>& boardKeys();

// The home screen in a headless window of the program's default size, as a
// user sees it a while into a test: loggedEvents events in the event log
// (every key pressed and released in turn), a few keys tested since, two of
// them still held, and the log showing them. Tasks posted to the UI thread
// wait, whatever their delay, until runUiTasks: the benchmark says when the
// keys have paused.
class BenchHome {
 public:
  explicit BenchHome(std::size_t loggedEvents);
  BenchHome(const BenchHome&) = delete;
  BenchHome& operator=(const BenchHome&) = delete;

  ScreenHarness& screen() { return screen_; }
  // The next of the board's keys in turn, each pressed and then released,
  // slower than chatter; returns whether the screen handled it.
  bool sendNextKey();
  // New events reach the log's rows once the keys pause.
  void runUiTasks();

 private:
  // The UI thread's poster from before the screen is built until after it goes.
  struct TaskCollector {
    explicit TaskCollector(std::vector<ui::UiTask>& tasks);
    ~TaskCollector();
  };

  std::vector<ui::UiTask> uiTasks_;
  TaskCollector collector_{uiTasks_};
  ScreenHarness screen_;
  std::size_t event_ = 0;
};

}  // namespace lumacet
