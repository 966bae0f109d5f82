#include "e2e/tools/paint_timer/damage_watch.h"

#include <X11/extensions/Xfixes.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>

namespace paint_timer {

namespace {

int damageEventBase(Display* display) {
  int eventBase = 0, errorBase = 0;
  XDamageQueryExtension(display, &eventBase, &errorBase);
  return eventBase;
}

}  // namespace

bool hasDamageExtension(Display* display) {
  int eventBase = 0, errorBase = 0;
  if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
    std::fputs("The X server has no DAMAGE extension.\n", stderr);
    return false;
  }
  if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
    std::fputs("The X server has no XFIXES extension.\n", stderr);
    return false;
  }
  return true;
}

bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
  while (!XPending(display)) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
  XNextEvent(display, &event);
  return true;
}

DamageWatch::DamageWatch(Display* display, Window window)
    : display_(display),
      // One event each time the damage goes from nothing to something; the
      // rest is read as a region.
      damage_(XDamageCreate(display, window, XDamageReportNonEmpty)),
      eventBase_(damageEventBase(display)) {}

DamageWatch::~DamageWatch() { XDamageDestroy(display_, damage_); }

std::optional<Clock::time_point> DamageWatch::waitAfter(unsigned long serial,
                                                        Clock::time_point deadline) {
  XEvent event;
  while (nextEvent(display_, event, deadline)) {
    if (notifies(event, serial)) return Clock::now();
    // A change made before the request (a frame the program had still to
    // draw) leaves the damage non-empty, which would keep the server from
    // telling of the next change: take it, so that the next one is told.
    if (notifies(event, 0)) takeArea();
  }
  return std::nullopt;
}

bool DamageWatch::notifies(const XEvent& event, unsigned long serial) const {
  if (event.type != eventBase_ + XDamageNotify) return false;
  const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
  return damage.damage == damage_ && damage.serial >= serial;
}

long DamageWatch::takeArea() {
  XserverRegion parts = XFixesCreateRegion(display_, nullptr, 0);
  XDamageSubtract(display_, damage_, None, parts);
  int count = 0;
  XRectangle* rects = XFixesFetchRegion(display_, parts, &count);
  long area = 0;
  // A region's rectangles never overlap.
  for (int i = 0; i < count; ++i) area += static_cast<long>(rects[i].width) * rects[i].height;
  if (rects) XFree(rects);
  XFixesDestroyRegion(display_, parts);
  return area;
}

DamageWatch::Settled DamageWatch::settle(std::chrono::milliseconds quiet,
                                         Clock::time_point deadline) {
  long area = takeArea();
  while (Clock::now() < deadline) {
    if (!waitAfter(0, std::min(Clock::now() + quiet, deadline))) return {area, true};
    area += takeArea();
  }
  return {area, false};
}

}  // namespace paint_timer
