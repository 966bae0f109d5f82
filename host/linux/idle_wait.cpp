/*
 * Trims the heap once per idle stretch, after 500 ms without an event, then blocks.
 */
#include "idle_wait.h"

#include <malloc.h>

bool IdleWait::next(SDL_Event& event) {
  constexpr int idleMs = 500;
  if (!released_) {
    if (SDL_WaitEventTimeout(&event, idleMs)) return true;
    malloc_trim(0);
    released_ = true;
  }
  const bool got = SDL_WaitEvent(&event) != 0;
  released_ = false;
  return got;
}
