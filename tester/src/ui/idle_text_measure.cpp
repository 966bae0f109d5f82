#include "tester/src/ui/idle_text_measure.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <utility>

#include "toolkit/async/ui_thread.h"

namespace lumacet {
namespace {

struct IdleMeasure {
  std::vector<ui::TextRun> runs;
  std::function<void(const ui::TextRun&)> measure;
  std::size_t next = 0;
};

// A task's share of the work: an event that comes meanwhile waits no longer
// than a frame's drawing, and hundreds of runs take a fraction of a second.
constexpr auto taskBudget = std::chrono::milliseconds(2);

void measureNext(std::shared_ptr<IdleMeasure> work) {
  const auto deadline = std::chrono::steady_clock::now() + taskBudget;
  do {
    if (work->next == work->runs.size()) return;
    work->measure(work->runs[work->next++]);
  } while (std::chrono::steady_clock::now() < deadline);
  // Not at once: the engine would run it before taking in the input that
  // came during this run (its wake-up is queued ahead of that input).
  ui::postToUiThreadAfter(std::chrono::milliseconds(1), [work] { measureNext(work); });
}

}  // namespace

void measureInIdleTasks(std::vector<ui::TextRun> runs,
                        std::function<void(const ui::TextRun&)> measure) {
  auto work = std::make_shared<IdleMeasure>(IdleMeasure{std::move(runs), std::move(measure)});
  ui::postToUiThread([work] { measureNext(work); });
}

}  // namespace lumacet
