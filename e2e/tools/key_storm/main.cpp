// Floods the X server with random raw key events through XTest, from one
// process and on a fixed schedule:
//
//   key_storm SEED EVENTS_PER_SECOND SECONDS KEYCODE...
//
// Presses and releases the given keys at random (the same SEED gives the
// same events), ends with every key released, and prints what a tester that
// saw every event must show: the presses, the keys tested, the keys held at
// the end and the most keys held at once.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tools/xtest_display.h"
#include "storm_plan.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waiting for the server now and then keeps the requests from running ahead
// of it: a server that falls behind shows as a late schedule.
constexpr uint64_t eventsPerRoundTrip = 100;

std::optional<unsigned long long> number(const char* text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*text < '0' || *text > '9' || *end != '\0') return std::nullopt;
  return value;
}

int usage() {
  std::fputs("Usage: key_storm SEED EVENTS_PER_SECOND SECONDS KEYCODE...\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return usage();
  const auto seed = number(argv[1]);
  const auto rate = number(argv[2]);
  const auto seconds = number(argv[3]);
  std::set<unsigned int> keycodes;
  for (int i = 4; i < argc; ++i) {
    const auto keycode = number(argv[i]);
    if (!keycode || *keycode < 8 || *keycode > 255) return usage();
    keycodes.insert(static_cast<unsigned int>(*keycode));
  }
  if (!seed || !rate || !seconds || *rate == 0) return usage();
  // Every press has its release.
  const uint64_t events = *rate * *seconds / 2 * 2;
  Display* display = openXTestDisplay();
  if (!display) return 1;
  StormPlan plan(*seed, {keycodes.begin(), keycodes.end()}, events);
  const std::chrono::duration<double> spacing(1.0 / static_cast<double>(*rate));
  const Clock::time_point start = Clock::now();
  Clock::duration latest{};
  while (!plan.done()) {
    const Clock::time_point due =
        start + std::chrono::duration_cast<Clock::duration>(spacing * plan.sent());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    latest = std::max(latest, now - due);
    // Every event that is due goes out in one write.
    while (!plan.done() &&
           start + std::chrono::duration_cast<Clock::duration>(spacing * plan.sent()) <= now) {
      const StormPlan::Step step = plan.next();
      XTestFakeKeyEvent(display, step.keycode, step.press ? True : False, CurrentTime);
      if (plan.sent() % eventsPerRoundTrip == 0) XSync(display, False);
    }
    XFlush(display);
  }
  XSync(display, False);
  const std::chrono::duration<double> took = Clock::now() - start;
  XCloseDisplay(display);
  std::printf("seed %llu\nsent %llu events in %.3f s, at most %.1f ms behind schedule\n", *seed,
              static_cast<unsigned long long>(plan.sent()), took.count(),
              std::chrono::duration<double, std::milli>(latest).count());
  std::printf("presses %llu\ntested %zu\nheld %zu\nmax held %zu\n",
              static_cast<unsigned long long>(plan.presses()), plan.tested(), plan.held(),
              plan.maxHeld());
  return 0;
}
