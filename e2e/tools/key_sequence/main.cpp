// Sends raw X key events through XTest with exact spacing, which one
// process per key (xdotool) cannot give:
//
//   key_sequence KEYCODE:down|up[@MS] ...
//
// Each event is sent MS milliseconds (default 0) after the one before it,
// on an absolute schedule, and the server has taken it before the next
// wait starts. Prints when each event went out, in ms after the first.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tools/xtest_display.h"

namespace {

using Clock = std::chrono::steady_clock;

struct KeyStep {
  unsigned int keycode;
  bool press;
  std::chrono::duration<double, std::milli> delay;
};

std::optional<KeyStep> parseStep(const std::string& text) {
  unsigned int keycode = 0;
  char event[5] = {};
  double delay = 0;
  int used = 0;
  const int read =
      std::sscanf(text.c_str(), "%u:%4[a-z]%n@%lf%n", &keycode, event, &used, &delay, &used);
  if (read < 2 || used != static_cast<int>(text.size()) || keycode < 8 || keycode > 255 ||
      delay < 0) {
    return std::nullopt;
  }
  const std::string kind = event;
  if (kind != "down" && kind != "up") return std::nullopt;
  return KeyStep{keycode, kind == "down", std::chrono::duration<double, std::milli>(delay)};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<KeyStep> steps;
  for (int i = 1; i < argc; ++i) {
    const auto step = parseStep(argv[i]);
    if (!step) {
      std::fprintf(stderr, "Not a key step: %s (KEYCODE:down|up[@MS])\n", argv[i]);
      return 2;
    }
    steps.push_back(*step);
  }
  if (steps.empty()) {
    std::fputs("Usage: key_sequence KEYCODE:down|up[@MS] ...\n", stderr);
    return 2;
  }
  Display* display = openXTestDisplay();
  if (!display) return 1;
  const Clock::time_point start = Clock::now();
  Clock::time_point due = start;
  for (const KeyStep& step : steps) {
    due += std::chrono::duration_cast<Clock::duration>(step.delay);
    std::this_thread::sleep_until(due);
    XTestFakeKeyEvent(display, step.keycode, step.press ? True : False, CurrentTime);
    // A round trip: the server has stamped the event before the next wait.
    XSync(display, False);
    std::printf("%u:%s sent at %.3f ms\n", step.keycode, step.press ? "down" : "up",
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  XCloseDisplay(display);
  return 0;
}
