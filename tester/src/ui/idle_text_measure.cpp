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

void measureNext(std::shared_ptr<IdleMeasure> work) {
  if (work->next == work->runs.size()) return;
  work->measure(work->runs[work->next++]);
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
