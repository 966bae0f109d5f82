#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "e2e/tools/paint_timer/damage_watch.h"

namespace paint_timer {

// What a started program's windows did, as seen at the time of one event.
struct Sighting {
  enum class Kind { created, shown, resized, damaged } kind = Kind::created;
  double ms = 0;  // after the exec
  Window window = 0;
  int x = 0, y = 0, width = 0, height = 0;
  long area = 0;  // damaged pixels
};

// Runs a command and follows the windows made at the top level of the
// screen from then on, from their creation, so that no early pixels are
// missed. Ends the command when it goes.
class Launch {
 public:
  Launch(Display* display, char** command);
  ~Launch();
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  pid_t pid() const { return process_; }
  // False once the command has ended.
  bool running();
  Clock::time_point start() const { return start_; }
  // The first of the windows to be mapped; 0 until then.
  Window shown() const { return shown_; }
  // The damage of a window it has seen created.
  DamageWatch& damage(Window window) { return *windows_.at(window); }
  // What the event tells about the windows, if anything.
  std::optional<Sighting> see(const XEvent& event);

 private:
  Display* display_;
  Clock::time_point start_;
  pid_t process_ = -1;
  std::map<Window, std::unique_ptr<DamageWatch>> windows_;
  std::set<Window> mapped_;
  Window shown_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace paint_timer
