// The home screen's frames into the recording canvas: everything the module
// does for a frame (build what changed, lay out, paint, compare with the
// frame before), without the engine's pixels.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tester/bench/bench_home.h"
#include "toolkit/testing/recording_canvas.h"

namespace lumacet {
namespace {

class KeyedHome {
 public:
  explicit KeyedHome(std::size_t loggedEvents) : home_(loggedEvents) {}

  // The board's keys in turn, each pressed and then released, slower than chatter.
  void sendNextKey() {
    const int hid = boardKeys()[(event_ / 2) % boardKeys().size()].first;
    home_.screen().view().advance(std::chrono::milliseconds(40));
    home_.screen().view().key(event_++ % 2 == 0 ? ui::KeyKind::down : ui::KeyKind::up,
                              keyboardPage(hid));
  }
  void drawFrame() {
    canvas_.clear();
    home_.screen().view().view().frame(canvas_.handle(), 1100, 760, 1);
  }
  // New events reach the log's rows once the keys pause.
  void pause() { home_.runUiTasks(); }

 private:
  BenchHome home_;
  ui::testing::RecordingCanvas canvas_;
  std::size_t event_ = 0;
};

// A key's own frame: its cap and the panel lines it changed.
void BM_HomeKeyFrame(benchmark::State& state) {
  KeyedHome home(state.range(0));
  for (auto _ : state) {
    home.sendNextKey();
    home.drawFrame();
    state.PauseTiming();
    home.pause();
    home.drawFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HomeKeyFrame)->Arg(0)->Arg(100'000)->ArgName("logged")->Unit(benchmark::kMicrosecond);

// The frame after the keys pause, which moves the log's rows down.
void BM_HomeLogFrame(benchmark::State& state) {
  KeyedHome home(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    home.sendNextKey();
    home.drawFrame();
    state.ResumeTiming();
    home.pause();
    home.drawFrame();
  }
}
BENCHMARK(BM_HomeLogFrame)->Arg(0)->Arg(100'000)->ArgName("logged")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumacet
