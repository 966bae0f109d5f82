/*
 * Every key is stored in waiting_, a run's first one included; that first key also goes into SDL's
 * queue, as the marker at which takeRun hands the whole run over.
 */
#include "server_key_runs_linux.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <utility>

#include "key_events_linux.h"

namespace engine {

bool ServerKeyRuns::isKey(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const int type = event.syswm.msg->msg.x11.event.type;
  return type == ServerKeyEvents::pressType || type == ServerKeyEvents::releaseType;
}

bool ServerKeyRuns::admit(const SDL_Event& event) {
  if (!isKey(event)) {
    runOpen_ = false;
    return true;
  }
  const XKeyEvent& key = event.syswm.msg->msg.x11.event.xkey;
  waiting_.push_back({.window = key.window,
                      .time = static_cast<uint32_t>(key.time),
                      .keycode = static_cast<uint8_t>(key.keycode),
                      .press = key.type == ServerKeyEvents::pressType,
                      .startsRun = !runOpen_});
  // exchange opens the run and yields its former state: of three keys in a row the first returns
  // true, the next two false.
  return !std::exchange(runOpen_, true);
}

void ServerKeyRuns::takeRun(const std::function<void(const _XEvent&)>& each) {
  bool first = true;
  // Stops at the next key marked startsRun, which has its own event in SDL's queue; first lets
  // this run's own starter pass.
  while (!waiting_.empty() && (first || !waiting_.front().startsRun)) {
    const Waiting key = waiting_.front();
    waiting_.pop_front();
    first = false;
    XEvent event{};
    event.type = key.press ? ServerKeyEvents::pressType : ServerKeyEvents::releaseType;
    event.xkey.window = key.window;
    event.xkey.time = key.time;
    event.xkey.keycode = key.keycode;
    each(event);
  }
  // The next key needs a place in SDL's queue again.
  if (waiting_.empty()) runOpen_ = false;
}

}  // namespace engine
