#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

namespace paint_timer {

// What the kernel tells of a process, or -1 when it cannot be read.
// Proportional set size: shared pages count by the share this process has.
long pssKib(pid_t pid);
// CPU time used so far, user and system, in clock ticks.
long cpuTicks(pid_t pid);

// The machine's load averages over 1, 5 and 15 minutes.
std::string loadAverage();

// The process that says it owns the window (_NET_WM_PID), or 0.
pid_t windowProcess(Display* display, Window window);

}  // namespace paint_timer
