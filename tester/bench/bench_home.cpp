/*
 * Builds the home screen in a repeatable state for benchmarks and then feeds it one key event at a
 * time. The constructor fills the diagnostics log, plays a few real key events through the screen,
 * and runs the posted UI tasks before pumping it. Tasks are collected in a vector instead of being
 * run by a timer, and time moves only through advance calls.
 */
#include "tester/bench/bench_home.h"

#include <algorithm>
#include <chrono>

#include "frame/src/app/morvek_app.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/logic/models.h"
#include "tester/src/ui/home_view/lumacet_home.h"

namespace lumacet {

// Sorted by HID code so that the order of key presses does not depend on how the source map
// iterates. Built once on first use; the reference stays valid afterwards.
const std::vector<std::pair<int, std::string_view>>& boardKeys() {
  static const auto keys = [] {
    std::vector<std::pair<int, std::string_view>> all(usbHidToKeyId().begin(),
                                                      usbHidToKeyId().end());
    std::ranges::sort(all);
    return all;
  }();
  return keys;
}

namespace {

ui::Widget homeScreen() {
  return morvek::MorvekApp([](ui::BuildContext&) -> ui::Widget { return LumacetHome(); });
}

}  // namespace

BenchHome::TaskCollector::TaskCollector(std::vector<ui::UiTask>& tasks) {
  // The requested delay is ignored and tasks queue in the order they are posted. The poster holds
  // a reference to the vector, so the vector must outlive this collector.
  ui::setUiTaskPoster(
      [&tasks](std::chrono::milliseconds, ui::UiTask task) { tasks.push_back(std::move(task)); });
}

// Clears the poster so that it cannot write to the vector once that is gone.
BenchHome::TaskCollector::~TaskCollector() { ui::setUiTaskPoster(nullptr); }

BenchHome::BenchHome(std::size_t loggedEvents) : screen_(homeScreen(), {1100, 760}) {
  using std::chrono::milliseconds;
  // The log fills the way the board's key handler fills it, only faster.
  DiagnosticsController& diagnostics = screen_.view().scope().controller(diagnosticsProvider);
  LumController& controller = screen_.controller();
  constexpr int stepMs = 40;
  double timeMs = 0;
  // Each turn logs a press and a release, so an odd count is rounded down: 5 gives 4 events, at
  // 40, 80, 120 and 160 ms. Keys start over when the board runs out.
  for (std::size_t i = 0; i + 1 < loggedEvents; i += 2) {
    const auto& [hid, id] = boardKeys()[(i / 2) % boardKeys().size()];
    diagnostics.keyDown(id, hid, timeMs += stepMs);
    controller.press(id, hid);
    diagnostics.keyUp(id, timeMs += stepMs);
    controller.release(id);
  }
  // Moves the view's clock by the span of the log's timestamps, so the keys below come after them.
  screen_.view().advance(milliseconds(static_cast<int64_t>(timeMs)));
  // A, S, D, F and Space tested; Space and Left Shift still held.
  for (const uint32_t usage : {0x04u, 0x16u, 0x07u, 0x09u, 0x2Cu, 0xE1u}) {
    screen_.view().advance(milliseconds(stepMs));
    screen_.key(ui::KeyKind::down, keyboardPage(usage));
    if (usage != 0x2C && usage != 0xE1) screen_.key(ui::KeyKind::up, keyboardPage(usage));
  }
  screen_.view().advance(std::chrono::seconds(1));
  runUiTasks();
  screen_.pump();
}

bool BenchHome::sendNextKey() {
  // Two events share a key: 0 presses the first and 1 releases it, then 2 presses the second. The
  // key is looked up before event_ is raised below.
  const int hid = boardKeys()[(event_ / 2) % boardKeys().size()].first;
  screen_.view().advance(std::chrono::milliseconds(40));
  return screen_.view().key(event_++ % 2 == 0 ? ui::KeyKind::down : ui::KeyKind::up,
                            keyboardPage(hid));
}

void BenchHome::runUiTasks() {
  // A task may post more.
  while (!uiTasks_.empty()) {
    // Taking the whole batch out first lets a running task post to the emptied vector without
    // disturbing this loop. The outer loop ends only once a batch posts nothing, so a task that
    // always posts itself again would never let it finish.
    std::vector<ui::UiTask> due = std::exchange(uiTasks_, {});
    for (ui::UiTask& task : due) task();
  }
}

}  // namespace lumacet
