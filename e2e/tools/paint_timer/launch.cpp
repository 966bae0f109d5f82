/*
 * Starts a command and turns raw X events into sightings of its windows. The caller passes each
 * event to see(), which keeps a damage watch per top-level window from its creation and reports
 * creation, first mapping, size changes and damage. Damage is reported only for windows already
 * mapped.
 */
#include "e2e/tools/paint_timer/launch.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace paint_timer {

Launch::Launch(Display* display, char** command) : display_(display) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  // The server must know of the selection before the command can create a window.
  XSync(display, False);
  start_ = Clock::now();
  process_ = fork();
  if (process_ == 0) {
    // Returns only on failure; _Exit then skips the exit handlers copied from the parent.
    execvp(command[0], command);
    std::fprintf(stderr, "Cannot run %s\n", command[0]);
    std::_Exit(127);
  }
}

Launch::~Launch() {
  // Goes first, because ending the command destroys its windows and the damage objects tied to
  // them.
  windows_.clear();
  if (!running()) return;
  kill(process_, SIGTERM);
  waitpid(process_, nullptr, 0);
}

bool Launch::running() {
  // Once the child is reaped its id may be reused, so it is forgotten and never signalled.
  if (process_ > 0 && waitpid(process_, nullptr, WNOHANG) == process_) process_ = -1;
  return process_ > 0;
}

std::optional<Sighting> Launch::see(const XEvent& event) {
  Sighting sighting{};
  sighting.ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_)) {
    const XCreateWindowEvent& created = event.xcreatewindow;
    windows_[created.window] = std::make_unique<DamageWatch>(display_, created.window);
    // Keeps events coming even if a window manager moves the window into a frame. A mapping may
    // then be told twice, which mapped_ filters out.
    XSelectInput(display_, created.window, StructureNotifyMask);
    sighting.kind = Sighting::Kind::created;
    sighting.window = created.window;
    sighting.width = created.width;
    sighting.height = created.height;
    return sighting;
  }
  if (event.type == MapNotify && windows_.count(event.xmap.window) &&
      mapped_.insert(event.xmap.window).second) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, event.xmap.window, &attributes);
    if (!shown_) {
      shown_ = event.xmap.window;
      width_ = attributes.width;
      height_ = attributes.height;
    }
    sighting.kind = Sighting::Kind::shown;
    sighting.window = event.xmap.window;
    sighting.x = attributes.x;
    sighting.y = attributes.y;
    sighting.width = attributes.width;
    sighting.height = attributes.height;
    return sighting;
  }
  // Mere moves keep the size and are passed over.
  if (event.type == ConfigureNotify && event.xconfigure.window == shown_ &&
      (event.xconfigure.width != width_ || event.xconfigure.height != height_)) {
    width_ = event.xconfigure.width;
    height_ = event.xconfigure.height;
    sighting.kind = Sighting::Kind::resized;
    sighting.window = shown_;
    sighting.x = event.xconfigure.x;
    sighting.y = event.xconfigure.y;
    sighting.width = width_;
    sighting.height = height_;
    return sighting;
  }
  for (const Window window : mapped_) {
    if (!windows_[window]->notifies(event, 0)) continue;
    sighting.kind = Sighting::Kind::damaged;
    sighting.window = window;
    // Taking the damage lets the server report the next.
    sighting.area = windows_[window]->takeArea();
    return sighting;
  }
  return std::nullopt;
}

}  // namespace paint_timer
