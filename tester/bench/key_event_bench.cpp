// A key's state update: what a board key down or up changes before any
// frame, alone and as the home screen's key handler does it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "frame/src/app/app_providers.h"
#include "tester/bench/bench_home.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/lum_controller.h"

namespace lumacet {
namespace {

// Each iteration is one event: the board's keys in turn, each pressed and
// then released, slower than chatter.
struct KeySequence {
  std::size_t event = 0;
  double timeMs = 0;

  template <class Send>
  void next(const Send& send) {
    const auto& [hid, id] = boardKeys()[(event / 2) % boardKeys().size()];
    send(event % 2 == 0 ? ui::KeyKind::down : ui::KeyKind::up, hid, id, timeMs += 40);
    ++event;
  }
};

// The tester's controllers in a scope of their own, with no screen watching.
void BM_KeyStateUpdate(benchmark::State& state) {
  cells::Scope scope({morvek::settingsServiceProvider.withValue(
      std::shared_ptr<morvek::SettingsService>(std::make_shared<MemorySettings>()))});
  LumController& controller = scope.controller(lumProvider);
  DiagnosticsController& diagnostics = scope.controller(diagnosticsProvider);
  KeySequence keys;
  for (auto _ : state) {
    keys.next([&](ui::KeyKind kind, int hid, std::string_view id, double timeMs) {
      if (kind == ui::KeyKind::down) {
        diagnostics.keyDown(id, hid, timeMs);
        controller.press(id, hid);
      } else {
        diagnostics.keyUp(id, timeMs);
        controller.release(id);
      }
    });
  }
}
BENCHMARK(BM_KeyStateUpdate);

// The key as the shown home screen gets it: routed to the focused board,
// which updates the state and marks what watches it for a rebuild. Timed
// by hand around the key alone: pausing the timing for the frame each key
// asks for would cost more than the key.
void BM_KeyStateUpdateOnHomeScreen(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchHome home(0);
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(home.sendNextKey());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    home.runUiTasks();
    home.screen().pump();
  }
}
BENCHMARK(BM_KeyStateUpdateOnHomeScreen)->UseManualTime();

}  // namespace
}  // namespace lumacet
