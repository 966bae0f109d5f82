#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <deque>
#include <functional>

// Xlib's types, without Xlib's macros (None, Bool) in every includer.
union _XEvent;

namespace engine {

// The X server's key events wait here instead of in SDL's queue. SDL keeps
// room for a whole X event with every event it queues, and never gives back
// the room of a queue once it grew: a burst of keys that the program falls
// behind on would keep megabytes for the rest of the run. The first key after
// any other event enters SDL's queue and stands for the keys that follow it
// up to the next other event, so that all events keep their order.
class ServerKeyRuns {
 public:
  // Whether SDL is to queue an event that it is about to queue; false for a
  // key that waits here instead. Only for the events of the thread that
  // pumps SDL's events.
  bool admit(const SDL_Event& event);
  // For a key taken from SDL's queue: the keys of its run, oldest first.
  void takeRun(const std::function<void(const _XEvent&)>& each);

  // A key event of the server, as the window-system event that SDL passes on.
  static bool isKey(const SDL_Event& event);

 private:
  struct Waiting {
    unsigned long window;
    uint32_t time;
    uint8_t keycode;
    bool press;
    bool startsRun;
  };

  std::deque<Waiting> waiting_;
  bool runOpen_ = false;
};

}  // namespace engine
