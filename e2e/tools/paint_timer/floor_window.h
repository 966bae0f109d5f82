#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

namespace paint_timer {

// A window in a process of its own that repaints a small square the moment
// a key goes down or up: the fastest a program can answer a key.
class FloorWindow {
 public:
  FloorWindow();
  ~FloorWindow();
  FloorWindow(const FloorWindow&) = delete;
  FloorWindow& operator=(const FloorWindow&) = delete;

  // 0 when the window could not be made.
  Window window() const { return window_; }

 private:
  pid_t process_ = -1;
  Window window_ = 0;
};

}  // namespace paint_timer
