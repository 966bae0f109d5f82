#pragma once

#include <SDL2/SDL.h>

#include <bitset>
#include <cstdint>
#include <optional>

#include "engine/module_abi.h"

// Xlib's types, without Xlib's macros (None, Bool) in every includer.
struct _XDisplay;
union _XEvent;

namespace engine {

struct KeyEvent {
  EngineKeyKind kind;
  uint32_t usage;
  // When the system stamped the event, in milliseconds.
  double timeMs;
};

// On X11, keys come from the server's own key events, which SDL passes on as
// window-system events: SDL 2's key events lose keys when they come fast. It
// takes a release for half of an autorepeat pair whenever a press of the same
// key within a millisecond waits anywhere in its queue, drops that release,
// and then drops the next press as one of a key it thinks is down. The
// search for that press reads and scans all that waits for the program at
// each release, so a program that falls behind falls ever further behind.
// The server's events also carry the server's time, where SDL stamps an
// event only when it pumps the queue.
class ServerKeyEvents {
 public:
  // Key events as Xlib hands them on once they are taken from SDL, with
  // numbers that no X event has.
  static constexpr int pressType = 128 + 2;
  static constexpr int releaseType = 128 + 3;

  // Asks the server to repeat a held key with presses alone, no release
  // between them, which is what tells a repeat from a new press, and takes
  // the key events of the display from SDL: they reach it as events of the
  // two types above, which it only passes on. False when the server cannot
  // repeat so: then SDL's key events have to do.
  static bool enable(_XDisplay* display);

  // The module's key event for one of the server's events, or none when it
  // is no key event of the window, a key with no USB HID usage, or a key that
  // arrives while the window does not hold the keyboard focus.
  std::optional<KeyEvent> translate(const _XEvent& event, unsigned long window);
  // In the order of the key events: keys arrive from the window's focus gain
  // to its loss. What stays held across a loss is taken as released.
  void focusChanged(bool focused);

 private:
  void keysDownAtFocus(const _XEvent& keymap);

  std::bitset<256> down_;
  bool focused_ = false;
  std::optional<int64_t> lastTime_;
};

// The keyboard-page USB HID usage of an X keycode in the evdev keymap that
// X servers on Linux use (Linux input code + 8), if it has one.
std::optional<uint32_t> usageOfXKeycode(unsigned int keycode);

// Where there is no X11: the module's key event for an SDL key event, or
// none when the view does not hold the keyboard focus. SDL stamps an event
// when it pumps the queue; the stamp is moved onto a clock that does not wrap.
class SdlKeyEvents {
 public:
  std::optional<KeyEvent> translate(const SDL_KeyboardEvent& event, bool viewHasKeyboardFocus);

 private:
  std::optional<int64_t> lastTime_;
};

}  // namespace engine
