#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/module_abi.h"

struct SDL_SysWMmsg;

namespace engine {

struct KeyEvent {
  EngineKeyKind kind;
  uint32_t usage;
};

// The module's key event for an SDL key event, or none when the view does not
// hold the keyboard focus.
std::optional<KeyEvent> keyEventFromSdl(const SDL_KeyboardEvent& event, bool viewHasKeyboardFocus);

// When the system stamped each key event, in milliseconds. SDL 2 stamps an
// event when it pumps the queue, so a busy UI thread would make a quick
// second press look late; on X11 the server's own time of the key event,
// which arrives just before it as a window-system event, is taken instead.
// Elsewhere (and for the keys SDL makes up itself) SDL's stamp, moved onto
// the server's clock by the offset seen on the last key that had both.
class KeyEventTimes {
 public:
  // Enables the window-system events that carry the X server's times.
  static void enableSystemEvents();

  void systemEvent(const SDL_SysWMmsg& message);
  // SDL 2 takes a release followed within 2 ms by a press of the same key
  // for an autorepeat pair: it drops the release and calls the press a
  // repeat. A pair one or more milliseconds apart is no autorepeat (those
  // share their time) but a release and a new press, as a bouncing switch
  // makes them. For such a press, the time of the release SDL dropped; call
  // it before timeOf.
  std::optional<double> releaseTakenForRepeat(const SDL_KeyboardEvent& event);
  double timeOf(const SDL_KeyboardEvent& event);

 private:
  struct ServerKeyTime {
    bool press;
    uint32_t time;
    unsigned keycode = 0;
  };
  std::optional<ServerKeyTime> pending_;
  // The last server release that no SDL key-up has answered yet.
  std::optional<ServerKeyTime> unanswered_;
  std::optional<uint32_t> droppedRelease_;
  std::optional<int64_t> lastServerTime_;
  std::optional<int64_t> lastSdlTime_;
  int64_t serverMinusSdl_ = 0;
};

}  // namespace engine
