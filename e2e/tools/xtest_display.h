#pragma once

// What every XTest client of the tests needs first: the display, with the
// XTEST extension to send keys through.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>

// False after saying on standard error that the extension is missing.
inline bool hasXTest(Display* display) {
  int base = 0, error = 0, major = 0, minor = 0;
  if (XTestQueryExtension(display, &base, &error, &major, &minor)) return true;
  std::fputs("The X server has no XTEST extension.\n", stderr);
  return false;
}

// Null after saying on standard error what is missing.
inline Display* openXTestDisplay() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("Cannot open the X display.\n", stderr);
    return nullptr;
  }
  if (hasXTest(display)) return display;
  XCloseDisplay(display);
  return nullptr;
}
