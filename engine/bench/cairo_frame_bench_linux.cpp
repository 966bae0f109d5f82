// The home screen painted by Cairo and Pango at the program's default size:
// a whole frame with the renderer's caches new and warm, and the frame after
// a key, which paints only what the key changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cairo_renderer_linux.h"
#include "tester/bench/bench_home.h"

namespace engine {
namespace {

constexpr int width = 1100, height = 760;

class CairoHome {
 public:
  // The module's last frame again, whole.
  void paintWhole(CairoRenderer& renderer) {
    const ui::DisplayList& frame = *home.screen().view().view().shownFrame();
    paint(renderer, [&](EngineCanvas* canvas, double, double) {
      frame.replay(renderer.canvasApi(), canvas);
    });
  }
  // The module's next frame, as the engine asks for it.
  void paintNext(CairoRenderer& renderer) {
    paint(renderer, [&](EngineCanvas* canvas, double, double) {
      home.screen().view().frameOnto(renderer.canvasApi(), canvas);
    });
  }

  lumacet::BenchHome home{0};

 private:
  void paint(CairoRenderer& renderer, const ViewPlatform::PaintFrame& frame) {
    benchmark::DoNotOptimize(renderer.paint(pixels_.data(), width, height, width * 4, 1, frame));
    renderer.endFrame();
  }

  std::vector<unsigned char> pixels_ = std::vector<unsigned char>(width * height * 4);
};

void BM_CairoFrameCold(benchmark::State& state) {
  CairoHome cairoHome;
  for (auto _ : state) {
    state.PauseTiming();
    auto renderer = std::make_unique<CairoRenderer>(LUMACET_BENCH_FONTS);
    state.ResumeTiming();
    cairoHome.paintWhole(*renderer);
    state.PauseTiming();
    renderer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CairoFrameCold)->Unit(benchmark::kMillisecond);

void BM_CairoFrameWarm(benchmark::State& state) {
  CairoHome cairoHome;
  CairoRenderer renderer(LUMACET_BENCH_FONTS);
  cairoHome.paintWhole(renderer);
  for (auto _ : state) cairoHome.paintWhole(renderer);
}
BENCHMARK(BM_CairoFrameWarm)->Unit(benchmark::kMillisecond);

// Out of line, so that a profiler (callgrind --toggle-collect) can tell
// the key's frame from the log's.
[[gnu::noinline]] void keyFrame(CairoHome& cairoHome, CairoRenderer& renderer) {
  cairoHome.home.sendNextKey();
  cairoHome.paintNext(renderer);
}

[[gnu::noinline]] void logFrame(CairoHome& cairoHome, CairoRenderer& renderer) {
  cairoHome.home.runUiTasks();
  cairoHome.paintNext(renderer);
}

// Everything between a key's arrival and its pixels but their presenting.
// The log's frame once the keys pause is drawn outside the timing.
void BM_CairoKeyFrame(benchmark::State& state) {
  CairoHome cairoHome;
  CairoRenderer renderer(LUMACET_BENCH_FONTS);
  cairoHome.paintWhole(renderer);
  for (auto _ : state) {
    keyFrame(cairoHome, renderer);
    state.PauseTiming();
    logFrame(cairoHome, renderer);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CairoKeyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
