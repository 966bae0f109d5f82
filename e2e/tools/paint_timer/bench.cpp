/*
 * Takes the figures of one window in a fixed order, so that runs can be compared. benchCommand
 * starts the program, reads X events until a mapped window shows more than one colour, and hands
 * that window with its damage watch to benchWindow. There one watch and one key sender serve the
 * whole run. Waits for calm separate the steps, so that repainting left from one is not counted in
 * the next.
 */
#include "e2e/tools/paint_timer/bench.h"

#include <cstdio>
#include <map>

#include "e2e/tools/paint_timer/key_timing.h"
#include "e2e/tools/paint_timer/launch.h"
#include "e2e/tools/paint_timer/process_figures.h"
#include "e2e/tools/paint_timer/window_pixels.h"
#include "e2e/tools/xtest_display.h"

namespace paint_timer {

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Longer than any delay a program may take to show what keys changed.
constexpr milliseconds calm{1000};
constexpr seconds startPatience{60};
// Far longer than calm, because each repaint starts the quiet second anew: a window that blinks
// every 500 ms never gets there and is given up after 120 s.
constexpr seconds calmPatience{120};

// A window that never calms down is only reported; the run goes on with it.
void waitCalm(DamageWatch& watch) {
  if (!watch.settle(calm, Clock::now() + calmPatience).quiet) {
    std::printf("still repainting after %lld s\n", static_cast<long long>(calmPatience.count()));
  }
}

// Any negative figure means unknown, as does a process id that is not positive.
void printMemory(const char* when, pid_t process) {
  const long kib = process > 0 ? pssKib(process) : -1;
  if (kib < 0) {
    std::printf("PSS %s: unknown\n", when);
  } else {
    std::printf("PSS %s: %ld KiB\n", when, kib);
  }
}

// The quiet time asked for is as long as the deadline, so settle lasts the whole span whether or
// not the window repaints, and sums every repaint in it.
void printIdle(DamageWatch& watch, pid_t process, int idleSeconds) {
  const long before = process > 0 ? cpuTicks(process) : -1;
  const long area = watch.settle(seconds(idleSeconds), Clock::now() + seconds(idleSeconds)).area;
  const long after = process > 0 ? cpuTicks(process) : -1;
  if (before < 0 || after < 0) {
    std::printf("CPU over %d s idle: unknown, %ld pixels repainted\n", idleSeconds, area);
  } else {
    std::printf("CPU over %d s idle: %ld ticks, %ld pixels repainted\n", idleSeconds,
                after - before, area);
  }
}

void timeAndPrintKeys(Display* display, Window window, DamageWatch& watch, KeySender& sender,
                      const BenchPlan& plan) {
  printKeyTimes(timeKeys(display, window, watch, sender, plan.keycodes, plan.presses));
}

}  // namespace

int benchWindow(Display* display, Window window, DamageWatch& watch, pid_t process,
                const BenchPlan& plan) {
  if (!hasXTest(display)) return 1;
  std::printf("load average: %s\n", loadAverage().c_str());
  KeySender sender(display);
  // Start-up painting has to be over before the first memory and idle figures.
  waitCalm(watch);
  printMemory("after start", process);
  printIdle(watch, process, plan.idleSeconds);
  timeAndPrintKeys(display, window, watch, sender, plan);
  sendBurst(display, sender, plan.keycodes, plan.events);
  // The burst does not wait for the window to answer, so the program may still be catching up
  // here.
  waitCalm(watch);
  printMemory(("after " + std::to_string(plan.events) + " more key events").c_str(), process);
  if (plan.logged > 0) {
    std::printf("== after %ld more key events ==\n", plan.logged);
    sendBurst(display, sender, plan.keycodes, plan.logged);
    waitCalm(watch);
    timeAndPrintKeys(display, window, watch, sender, plan);
    waitCalm(watch);
    printMemory("now", process);
    printIdle(watch, process, plan.idleSeconds);
  }
  std::printf("load average: %s\n", loadAverage().c_str());
  return 0;
}

int benchCommand(Display* display, char** command, const BenchPlan& plan) {
  Launch launch(display, command);
  const Clock::time_point deadline = launch.start() + startPatience;
  std::map<Window, double> mappedAt;
  XEvent event;
  while (Clock::now() < deadline) {
    if (!launch.running()) {
      std::fputs("The command ended before its window showed anything.\n", stderr);
      return 1;
    }
    // Waits in slices of at most 100 ms, so that a command that ends without sending events is
    // noticed soon.
    if (!nextEvent(display, event, std::min(deadline, Clock::now() + milliseconds(100)))) {
      continue;
    }
    const auto sighting = launch.see(event);
    if (!sighting) continue;
    if (sighting->kind == Sighting::Kind::shown) {
      mappedAt[sighting->window] = sighting->ms;
    } else if (sighting->kind == Sighting::Kind::damaged &&
               !takeCensus(display, sighting->window).uniform) {
      // Helper windows of one pixel and blank frames come first in some programs.
      const Window window = sighting->window;
      // The entry exists by now: see() reports damage only for windows it has already reported as
      // shown.
      std::printf("window mapped: %.1f ms after exec\n", mappedAt[window]);
      std::printf("first drawn frame: %.1f ms after exec\n", sighting->ms);
      // The watch belongs to launch, which lives until benchWindow returns and then ends the
      // command.
      return benchWindow(display, window, launch.damage(window), launch.pid(), plan);
    }
  }
  std::fputs("The command's window showed nothing but one colour.\n", stderr);
  return 1;
}

}  // namespace paint_timer
