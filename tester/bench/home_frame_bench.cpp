// The home screen's frames into the recording canvas: everything the module
// does for a frame (build what changed, lay out, paint, compare with the
// frame before), without the engine's pixels.
#include <benchmark/benchmark.h>

#include "tester/bench/bench_home.h"
#include "toolkit/testing/recording_canvas.h"

namespace lumacet {
namespace {

class RecordedHome {
 public:
  explicit RecordedHome(std::size_t loggedEvents) : home(loggedEvents) {}

  void drawFrame() {
    canvas_.clear();
    home.screen().view().frameOnto(ui::testing::RecordingCanvas::api(), canvas_.handle());
  }

  BenchHome home;

 private:
  ui::testing::RecordingCanvas canvas_;
};

// A key's own frame: its cap and the panel lines it changed.
void BM_HomeKeyFrame(benchmark::State& state) {
  RecordedHome recorded(state.range(0));
  for (auto _ : state) {
    recorded.home.sendNextKey();
    recorded.drawFrame();
    state.PauseTiming();
    recorded.home.runUiTasks();
    recorded.drawFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HomeKeyFrame)->Arg(0)->Arg(100'000)->ArgName("logged")->Unit(benchmark::kMicrosecond);

// The frame after the keys pause, which moves the log's rows down.
void BM_HomeLogFrame(benchmark::State& state) {
  RecordedHome recorded(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    recorded.home.sendNextKey();
    recorded.drawFrame();
    state.ResumeTiming();
    recorded.home.runUiTasks();
    recorded.drawFrame();
  }
}
BENCHMARK(BM_HomeLogFrame)->Arg(0)->Arg(100'000)->ArgName("logged")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumacet
