#pragma once

#include <X11/Xlib.h>

namespace paint_timer {

// What the part of a window that is on the screen shows now.
struct PixelCensus {
  long pixels = 0;
  // The share of pure black pixels.
  double blackShare = 0;
  // Every pixel of one colour: a blank frame, not a drawn one.
  bool uniform = true;
};

PixelCensus takeCensus(Display* display, Window window);

}  // namespace paint_timer
