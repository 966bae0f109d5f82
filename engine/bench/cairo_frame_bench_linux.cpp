// The home screen painted by Cairo and Pango at the program's default size:
// a whole frame with the renderer's caches new and warm, and the frame after
// a key, which paints only what the key changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cairo_renderer_linux.h"
#include "tester/bench/bench_home.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/ui/press_text_samples.h"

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

// Out of line for callgrind, as keyFrame.
[[gnu::noinline]] void firstKeyFrame(CairoHome& cairoHome, CairoRenderer& renderer,
                                     uint32_t usage) {
  cairoHome.home.screen().view().key(ui::KeyKind::down, lumacet::keyboardPage(usage));
  cairoHome.paintNext(renderer);
}

// A key's first frame after the first frame: it lays out texts and may need
// faces (a symbol cap's fallback) that no frame before did, unless they were
// measured in idle time before it, as the program does. Arguments: the key's
// usage and whether they were.
void BM_CairoFirstKeyFrame(benchmark::State& state) {
  const auto usage = static_cast<uint32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto cairoHome = std::make_unique<CairoHome>();
    CairoRenderer renderer(LUMACET_BENCH_FONTS);
    cairoHome->paintWhole(renderer);
    if (state.range(1)) {
      const ui::View& view = cairoHome->home.screen().view().view();
      const auto& layout = *view.scope().read(lumacet::boardLayoutProvider);
      const auto& strings = *view.scope().read(lumacet::appStringsProvider);
      for (const ui::TextRun& run :
           lumacet::pressTextSamples(cairoHome->home.screen().theme(), layout, strings)) {
        renderer.measureText(run.spec());
      }
    }
    state.ResumeTiming();
    firstKeyFrame(*cairoHome, renderer, usage);
  }
}
// Backspace (a symbol cap) and H; once per case, as in a run of the program.
BENCHMARK(BM_CairoFirstKeyFrame)
    ->ArgsProduct({{0x2A, 0x0B}, {0, 1}})
    ->ArgNames({"usage", "warmed"})
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
