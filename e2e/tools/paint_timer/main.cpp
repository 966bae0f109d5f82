// Measures from outside how fast an X window answers: the time from a key
// sent with XTest to the window's next damage, with the damaged area per key;
// or, for a program it starts, when its window appears and what it shows.
//
//   paint_timer keys WINDOW_ID [KEYS]   KEYS presses and releases (default 100)
//   paint_timer floor [KEYS]            the same for a window that repaints at once
//   paint_timer start [MS] -- COMMAND   runs COMMAND; reports its window's first MS ms
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tools/paint_timer/damage_watch.h"
#include "e2e/tools/paint_timer/floor_window.h"

namespace paint_timer {
namespace {

using std::chrono::milliseconds;

// Letters of the main block, so that one key after another is a new cap.
constexpr int keycodes[] = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 38, 39, 40,
                            41, 42, 43, 44, 45, 46, 52, 53, 54, 55, 56, 57, 58};
// Long enough for a frame to be presented in full after its first pixels.
constexpr milliseconds settle{40};
constexpr milliseconds patience{1000};

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The value below which the given share of the sorted samples lie (nearest rank).
template <class T>
T percentile(const std::vector<T>& sorted, double share) {
  const size_t rank = static_cast<size_t>(std::ceil(share * sorted.size()));
  return sorted[std::max<size_t>(rank, 1) - 1];
}

void printLoad() {
  double load[3] = {};
  if (getloadavg(load, 3) == 3) {
    std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
  }
}

void drainEvents(Display* display) {
  XSync(display, False);
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
  }
}

int measureKeys(Display* display, Window window, int count) {
  int base = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &base, &error, &major, &minor)) {
    std::fputs("The X server has no XTEST extension.\n", stderr);
    return 1;
  }
  DamageWatch watch(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  drainEvents(display);
  std::this_thread::sleep_for(settle);
  std::vector<double> latencies;
  std::vector<long> areas;
  int silent = 0;
  for (int i = 0; i < count; ++i) {
    const int keycode = keycodes[i % std::size(keycodes)];
    for (const bool press : {true, false}) {
      watch.takeArea();
      drainEvents(display);
      const unsigned long serial = NextRequest(display);
      const Clock::time_point sent = Clock::now();
      XTestFakeKeyEvent(display, keycode, press ? True : False, CurrentTime);
      XFlush(display);
      const auto damaged = watch.waitAfter(serial, sent + patience);
      if (!damaged) {
        ++silent;
        continue;
      }
      latencies.push_back(msBetween(sent, *damaged));
      std::this_thread::sleep_for(settle);
      areas.push_back(watch.takeArea());
    }
  }
  printLoad();
  std::printf("key events: %d, without damage: %d\n", 2 * count, silent);
  if (latencies.empty()) return 1;
  // The first key of a fresh program may find its fonts and caches cold.
  std::printf("first key event: %.2f ms, %ld pixels\n", latencies.front(), areas.front());
  std::sort(latencies.begin(), latencies.end());
  std::sort(areas.begin(), areas.end());
  std::printf("key to pixels: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
              percentile(latencies, 0.5), percentile(latencies, 0.99), latencies.back());
  std::printf("damaged pixels per key event: median %ld, min %ld, max %ld\n",
              percentile(areas, 0.5), areas.front(), areas.back());
  return 0;
}

// The share of the window's pixels on the screen that are pure black.
double blackShare(Display* display, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  const int width = std::min(attributes.width, WidthOfScreen(attributes.screen) - attributes.x);
  const int height = std::min(attributes.height, HeightOfScreen(attributes.screen) - attributes.y);
  if (width <= 0 || height <= 0) return 0;
  XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return 0;
  long black = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) black += (XGetPixel(image, x, y) & 0xFFFFFF) == 0;
  }
  XDestroyImage(image);
  return static_cast<double>(black) / (static_cast<double>(width) * height);
}

int watchStart(Display* display, milliseconds span, char** command) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    std::fprintf(stderr, "Cannot run %s\n", command[0]);
    std::_Exit(127);
  }
  // Watched from their creation, so that no early pixels are missed.
  std::map<Window, std::unique_ptr<DamageWatch>> windows;
  Window shown = 0;
  XWindowAttributes attributes{};
  Clock::time_point deadline = start + std::chrono::seconds(10);
  XEvent event;
  while (nextEvent(display, event, deadline)) {
    const double at = msBetween(start, Clock::now());
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      const Window window = event.xcreatewindow.window;
      windows[window] = std::make_unique<DamageWatch>(display, window);
      XSelectInput(display, window, StructureNotifyMask);
      std::printf("%7.1f ms  created %dx%d\n", at, event.xcreatewindow.width,
                  event.xcreatewindow.height);
    } else if (event.type == MapNotify && !shown && windows.count(event.xmap.window)) {
      shown = event.xmap.window;
      deadline = Clock::now() + span;
      XGetWindowAttributes(display, shown, &attributes);
      std::printf("%7.1f ms  shown %dx%d at %d,%d\n", at, attributes.width, attributes.height,
                  attributes.x, attributes.y);
    } else if (event.type == ConfigureNotify && event.xconfigure.window == shown &&
               (event.xconfigure.width != attributes.width ||
                event.xconfigure.height != attributes.height)) {
      attributes.width = event.xconfigure.width;
      attributes.height = event.xconfigure.height;
      std::printf("%7.1f ms  resized to %dx%d\n", at, attributes.width, attributes.height);
    } else if (shown && windows[shown]->notifies(event, 0)) {
      const long area = windows[shown]->takeArea();
      std::printf("%7.1f ms  damage %ld px, %.1f%% black\n", at, area,
                  100 * blackShare(display, shown));
    }
  }
  windows.clear();
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  printLoad();
  if (!shown) {
    std::fputs("No window was shown.\n", stderr);
    return 1;
  }
  return 0;
}

int usage() {
  std::fputs("usage: paint_timer keys WINDOW_ID [KEYS] | floor [KEYS] | start [MS] -- COMMAND...\n",
             stderr);
  return 2;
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
    const Window window = std::strtoul(argv[2], nullptr, 0);
    return measureKeys(display, window, argc >= 4 ? std::atoi(argv[3]) : 100);
  }
  if (mode == "floor") {
    FloorWindow floor;
    if (!floor.window()) {
      std::fputs("Cannot make the test window.\n", stderr);
      return 1;
    }
    return measureKeys(display, floor.window(), argc >= 3 ? std::atoi(argv[2]) : 100);
  }
  if (mode == "start") {
    int next = 2;
    milliseconds span{1000};
    if (next < argc && std::string(argv[next]) != "--")
      span = milliseconds(std::atoi(argv[next++]));
    if (next + 1 >= argc || std::string(argv[next]) != "--") return usage();
    return watchStart(display, span, argv + next + 1);
  }
  return usage();
}
