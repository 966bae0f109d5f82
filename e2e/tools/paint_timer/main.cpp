// Measures from outside how fast and how light an X window is, any
// program's: the time from a key sent with XTest to the window's next
// damage, with the damaged area per key; for a program it starts, when its
// window appears and what it shows; memory and idle CPU of its process.
//
//   paint_timer keys WINDOW_ID [PRESSES]   letters pressed and released (default 100)
//   paint_timer floor [PRESSES]            the same for a window that repaints at once
//   paint_timer start [MS] -- COMMAND      runs COMMAND; tells its window's first MS ms
//   paint_timer bench [OPTIONS] -- COMMAND runs COMMAND and takes every figure
//   paint_timer bench [OPTIONS] WINDOW_ID  the same of a shown window
//     --keys CODE,CODE,...  keycodes to press in turn (default: the letters)
//     --presses N           keys timed one by one (1000)
//     --events N            key events sent fast before memory is read again (10000)
//     --logged N            key events sent fast before all is measured again (100000; 0: not)
//     --idle S              seconds of idle CPU (10)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "e2e/tools/paint_timer/bench.h"
#include "e2e/tools/paint_timer/damage_watch.h"
#include "e2e/tools/paint_timer/floor_window.h"
#include "e2e/tools/paint_timer/key_timing.h"
#include "e2e/tools/paint_timer/launch.h"
#include "e2e/tools/paint_timer/process_figures.h"
#include "e2e/tools/paint_timer/window_pixels.h"
#include "e2e/tools/xtest_display.h"

namespace paint_timer {
namespace {

using std::chrono::milliseconds;

// Letters of the main block, so that one key after another is a new cap.
const std::vector<unsigned> letters = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 38, 39, 40,
                                       41, 42, 43, 44, 45, 46, 52, 53, 54, 55, 56, 57, 58};

int usage() {
  std::fputs(
      "usage: paint_timer keys WINDOW_ID [PRESSES] | floor [PRESSES] | start [MS] -- COMMAND...\n"
      "       | bench [--keys CODES] [--presses N] [--events N] [--logged N] [--idle S]\n"
      "               (-- COMMAND... | WINDOW_ID)\n",
      stderr);
  return 2;
}

int timeLetters(Display* display, Window window, int presses) {
  if (!hasXTest(display)) return 1;
  DamageWatch watch(display, window);
  KeySender sender(display);
  std::printf("load average: %s\n", loadAverage().c_str());
  const KeyTimes times = timeKeys(display, window, watch, sender, letters, presses);
  std::printf("load average: %s\n", loadAverage().c_str());
  printKeyTimes(times);
  return times.latenciesMs.empty() ? 1 : 0;
}

// Everything the window shows in its first span after it is mapped.
int watchStart(Display* display, milliseconds span, char** command) {
  Launch launch(display, command);
  Clock::time_point deadline = launch.start() + std::chrono::seconds(10);
  XEvent event;
  while (nextEvent(display, event, deadline)) {
    const auto sighting = launch.see(event);
    if (!sighting) continue;
    const Sighting& s = *sighting;
    switch (s.kind) {
      case Sighting::Kind::created:
        std::printf("%7.1f ms  created %dx%d\n", s.ms, s.width, s.height);
        break;
      case Sighting::Kind::shown:
        if (s.window != launch.shown()) break;
        deadline = Clock::now() + span;
        std::printf("%7.1f ms  shown %dx%d at %d,%d\n", s.ms, s.width, s.height, s.x, s.y);
        break;
      case Sighting::Kind::resized:
        std::printf("%7.1f ms  resized to %dx%d\n", s.ms, s.width, s.height);
        break;
      case Sighting::Kind::damaged:
        if (s.window != launch.shown()) break;
        std::printf("%7.1f ms  damage %ld px, %.1f%% black\n", s.ms, s.area,
                    100 * takeCensus(display, launch.shown()).blackShare);
        break;
    }
  }
  const bool shown = launch.shown() != 0;
  std::printf("load average: %s\n", loadAverage().c_str());
  if (!shown) std::fputs("No window was shown.\n", stderr);
  return shown ? 0 : 1;
}

bool parseKeycodes(const std::string& text, std::vector<unsigned>& keycodes) {
  std::istringstream items(text);
  std::string item;
  keycodes.clear();
  while (std::getline(items, item, ',')) {
    const unsigned long keycode = std::strtoul(item.c_str(), nullptr, 10);
    if (keycode < 8 || keycode > 255) return false;
    keycodes.push_back(static_cast<unsigned>(keycode));
  }
  return !keycodes.empty();
}

int bench(Display* display, int argc, char** argv) {
  BenchPlan plan;
  plan.keycodes = letters;
  int next = 2;
  for (; next + 1 < argc && std::string(argv[next]).starts_with("--") &&
         std::string(argv[next]) != "--";
       next += 2) {
    const std::string option = argv[next], value = argv[next + 1];
    if (option == "--keys") {
      if (!parseKeycodes(value, plan.keycodes)) return usage();
    } else if (option == "--presses") {
      plan.presses = std::atoi(value.c_str());
    } else if (option == "--events") {
      plan.events = std::atol(value.c_str());
    } else if (option == "--logged") {
      plan.logged = std::atol(value.c_str());
    } else if (option == "--idle") {
      plan.idleSeconds = std::atoi(value.c_str());
    } else {
      return usage();
    }
  }
  if (next + 1 < argc && std::string(argv[next]) == "--") {
    return benchCommand(display, argv + next + 1, plan);
  }
  if (next + 1 != argc) return usage();
  const Window window = std::strtoul(argv[next], nullptr, 0);
  DamageWatch watch(display, window);
  return benchWindow(display, window, watch, windowProcess(display, window), plan);
}

}  // namespace
}  // namespace paint_timer

int main(int argc, char** argv) {
  using namespace paint_timer;
  if (argc < 2) return usage();
  // Lines go out as they happen, also when the program ends abruptly.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // A window may go while it is read; that read just gives nothing.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const std::string mode = argv[1];
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("Cannot open the X display.\n", stderr);
    return 1;
  }
  if (!hasDamageExtension(display)) return 1;
  if (mode == "keys" && argc >= 3) {
    return timeLetters(display, std::strtoul(argv[2], nullptr, 0),
                       argc >= 4 ? std::atoi(argv[3]) : 100);
  }
  if (mode == "floor") {
    FloorWindow floor;
    if (!floor.window()) {
      std::fputs("Cannot make the test window.\n", stderr);
      return 1;
    }
    return timeLetters(display, floor.window(), argc >= 3 ? std::atoi(argv[2]) : 100);
  }
  if (mode == "start") {
    int next = 2;
    milliseconds span{1000};
    if (next < argc && std::string(argv[next]) != "--")
      span = milliseconds(std::atoi(argv[next++]));
    if (next + 1 >= argc || std::string(argv[next]) != "--") return usage();
    return watchStart(display, span, argv + next + 1);
  }
  if (mode == "bench") return bench(display, argc, argv);
  return usage();
}
