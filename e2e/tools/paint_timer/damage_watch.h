#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <optional>

namespace paint_timer {

using Clock = std::chrono::steady_clock;

// Follows one window's damage through the X Damage extension: when its
// pixels next change after a given request, and how many pixels changed.
class DamageWatch {
 public:
  DamageWatch(Display* display, Window window);
  ~DamageWatch();
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  // Whether event tells of this window's damage, done after the request
  // with this serial.
  bool notifies(const XEvent& event, unsigned long serial) const;
  // The time the first such damage arrived, or nothing by the deadline.
  std::optional<Clock::time_point> waitAfter(unsigned long serial, Clock::time_point deadline);
  // Takes the damage gathered so far and gives its area in pixels.
  long takeArea();
  // Takes damage until none has come for `quiet`, or until the deadline.
  struct Settled {
    long area;
    bool quiet;
  };
  Settled settle(std::chrono::milliseconds quiet, Clock::time_point deadline);

 private:
  Display* display_;
  Damage damage_;
  int eventBase_ = 0;
};

// The display's first event of any kind, read by the deadline; false when
// none came.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline);

// The extensions the watch needs; false after saying which one is missing.
bool hasDamageExtension(Display* display);

}  // namespace paint_timer
