/*
 * Forks a child that paints a square on each key event, while the parent learns the window's id
 * through a pipe and ends the child on destruction.
 */
#include "e2e/tools/paint_timer/floor_window.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace paint_timer {

namespace {

// Runs in the child: shows the window, says its id on the pipe and paints
// on every key until it is ended.
[[noreturn]] void serve(int pipe) {
  // Opened after the fork, since two processes cannot share one X connection.
  Display* display = XOpenDisplay(nullptr);
  if (!display) std::_Exit(1);
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 200, 200, 0,
                          BlackPixel(display, screen), WhitePixel(display, screen));
  // Selected before mapping, or the MapNotify awaited below could be missed.
  XSelectInput(display, window, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
  XMapWindow(display, window);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != MapNotify);
  // Sent only once mapped, because an unmapped window cannot take the focus.
  if (write(pipe, &window, sizeof window) != sizeof window) std::_Exit(1);
  close(pipe);
  bool dark = false;
  while (true) {
    XNextEvent(display, &event);
    if (event.type != KeyPress && event.type != KeyRelease) continue;
    dark = !dark;
    XSetForeground(display, gc, dark ? BlackPixel(display, screen) : WhitePixel(display, screen));
    XFillRectangle(display, window, gc, 20, 20, 40, 40);
    // XNextEvent does not flush while events are queued.
    XFlush(display);
  }
}

}  // namespace

FloorWindow::FloorWindow() {
  int ends[2];
  if (pipe(ends) != 0) return;
  process_ = fork();
  if (process_ == 0) {
    close(ends[0]);
    serve(ends[1]);
  }
  // With this end left open, read would block forever if the child died early.
  close(ends[1]);
  Window window = 0;
  if (process_ > 0 && read(ends[0], &window, sizeof window) == sizeof window) window_ = window;
  close(ends[0]);
}

FloorWindow::~FloorWindow() {
  // kill with -1 would signal every process it may.
  if (process_ <= 0) return;
  kill(process_, SIGTERM);
  waitpid(process_, nullptr, 0);
}

}  // namespace paint_timer
