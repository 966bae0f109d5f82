// A whole frame of the home screen painted by Cairo and Pango at the
// program's default size: with the renderer's caches new, and warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cairo_renderer_linux.h"
#include "tester/bench/bench_home.h"

namespace engine {
namespace {

constexpr int width = 1100, height = 760;

class HomeFrame {
 public:
  void paint(CairoRenderer& renderer) {
    const ui::DisplayList& frame = *home_.screen().view().view().shownFrame();
    const auto painted = renderer.paint(
        pixels_.data(), width, height, width * 4, 1,
        [&](EngineCanvas* canvas, double, double) { frame.replay(renderer.canvasApi(), canvas); });
    benchmark::DoNotOptimize(painted);
    renderer.endFrame();
  }

 private:
  lumacet::BenchHome home_{0};
  std::vector<unsigned char> pixels_ = std::vector<unsigned char>(width * height * 4);
};

void BM_CairoFrameCold(benchmark::State& state) {
  HomeFrame home;
  for (auto _ : state) {
    state.PauseTiming();
    auto renderer = std::make_unique<CairoRenderer>(LUMACET_BENCH_FONTS);
    state.ResumeTiming();
    home.paint(*renderer);
    state.PauseTiming();
    renderer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CairoFrameCold)->Unit(benchmark::kMillisecond);

void BM_CairoFrameWarm(benchmark::State& state) {
  HomeFrame home;
  CairoRenderer renderer(LUMACET_BENCH_FONTS);
  home.paint(renderer);
  for (auto _ : state) home.paint(renderer);
}
BENCHMARK(BM_CairoFrameWarm)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
