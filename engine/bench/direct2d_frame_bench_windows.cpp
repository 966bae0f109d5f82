// The home screen painted by Direct2D and DirectWrite at the program's
// default size: a whole frame with the renderer's caches new (cold) and warm,
// and the frame after a key, which paints only what the key changed.
// The Windows build has no Google Benchmark: this times N frames of each and
// prints the fastest and the median.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "direct2d_renderer_windows.h"
#include "tester/bench/bench_home.h"

namespace engine {
namespace {

constexpr int width = 1100, height = 760;
using Clock = std::chrono::steady_clock;

// A 32-bit bitmap in a memory device context, as the view's back buffer is.
class BackBuffer {
 public:
  BackBuffer() {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    SelectObject(dc_, bitmap_);
  }
  ~BackBuffer() {
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  HDC dc() const { return dc_; }

 private:
  HBITMAP bitmap_;
  HDC dc_;
};

class Direct2DHome {
 public:
  // The module's last frame again, whole; returns milliseconds.
  double paintWhole(Direct2DRenderer& renderer) {
    const ui::DisplayList& frame = *home.screen().view().view().shownFrame();
    return paint(renderer, true, [&](EngineCanvas* canvas, double, double) {
      frame.replay(renderer.canvasApi(), canvas);
    });
  }
  // The module's next frame, as the engine asks for it; returns milliseconds.
  double paintNext(Direct2DRenderer& renderer) {
    return paint(renderer, false, [&](EngineCanvas* canvas, double, double) {
      home.screen().view().frameOnto(renderer.canvasApi(), canvas);
    });
  }

  lumacet::BenchHome home{0};

 private:
  double paint(Direct2DRenderer& renderer, bool whole, const ViewPlatform::PaintFrame& frame) {
    const auto start = Clock::now();
    renderer.paint(buffer_.dc(), width, height, 1, whole, frame);
    GdiFlush();
    const auto end = Clock::now();
    renderer.endFrame();
    return std::chrono::duration<double, std::milli>(end - start).count();
  }

  BackBuffer buffer_;
};

void report(const char* name, std::vector<double> times) {
  std::ranges::sort(times);
  std::printf("direct2d_frame %s: min %.3f ms, median %.3f ms over %zu frames\n", name,
              times.front(), times[times.size() / 2], times.size());
}

}  // namespace
}  // namespace engine

// direct2d_frame_bench [N]: N frames of each kind, 20 unless given.
int main(int argc, char** argv) {
  using namespace engine;
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  Direct2DHome home;
  std::vector<double> cold, warm, key;
  for (int i = 0; i < frames; ++i) {
    Direct2DRenderer renderer(LUMACET_BENCH_FONTS);
    cold.push_back(home.paintWhole(renderer));
  }
  Direct2DRenderer renderer(LUMACET_BENCH_FONTS);
  home.paintWhole(renderer);
  for (int i = 0; i < frames; ++i) warm.push_back(home.paintWhole(renderer));
  // Everything between a key's arrival and its pixels but their presenting;
  // the log's frame once the keys pause is not timed.
  for (int i = 0; i < frames; ++i) {
    const auto start = Clock::now();
    home.home.sendNextKey();
    home.paintNext(renderer);
    key.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    home.home.runUiTasks();
    home.paintNext(renderer);
  }
  report("cold", cold);
  report("warm", warm);
  report("key", key);
  return 0;
}
