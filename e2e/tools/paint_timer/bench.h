#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <vector>

#include "e2e/tools/paint_timer/damage_watch.h"

namespace paint_timer {

// What a benchmark run does; counts of key events include presses and releases.
struct BenchPlan {
  std::vector<unsigned> keycodes;
  int presses = 1000;     // timed one by one, each with its release
  long events = 10'000;   // sent fast before memory is measured again
  long logged = 100'000;  // sent fast before everything is measured again; 0: not
  int idleSeconds = 10;
};

// Every figure of a window that is shown already: memory and idle CPU of its
// process (when known), key to pixels and the pixels each key repaints.
int benchWindow(Display* display, Window window, DamageWatch& watch, pid_t process,
                const BenchPlan& plan);

// Runs the command, tells when its window is mapped and when it first shows
// more than one colour, then takes the window's figures and ends the command.
int benchCommand(Display* display, char** command, const BenchPlan& plan);

}  // namespace paint_timer
