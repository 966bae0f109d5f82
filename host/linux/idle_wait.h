#pragma once

#include <SDL2/SDL.h>

// Waits for the loop's next event; once the loop has been idle for half a
// second, it first gives the memory freed meanwhile back to the system
// (glibc keeps freed pages, such as those of a burst of keys, until asked).
class IdleWait {
 public:
  // False on an error, as SDL_WaitEvent.
  bool next(SDL_Event& event);

 private:
  bool released_ = false;
};
