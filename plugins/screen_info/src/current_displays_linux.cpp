/*
 * Asks SDL about the displays by index and lists them in that order, with the DPI from the engine.
 */
#include <SDL2/SDL.h>

#include "current_displays.h"
#include "engine/embedder.h"

namespace screen_info {

std::vector<DisplayInfo> currentDisplays() {
  std::vector<DisplayInfo> displays;
  const int count = SDL_GetNumVideoDisplays();
  // A count of zero or less, as after an SDL error, gives an empty list.
  for (int index = 0; index < count; ++index) {
    // Zeroed, so that a failed query does not leave indeterminate numbers.
    SDL_Rect bounds{}, usable{};
    SDL_GetDisplayBounds(index, &bounds);
    SDL_GetDisplayUsableBounds(index, &usable);
    const char* name = SDL_GetDisplayName(index);
    displays.push_back({name ? name : "",
                        {bounds.x, bounds.y, bounds.w, bounds.h},
                        {usable.x, usable.y, usable.w, usable.h},
                        engine_monitor_dpi(index)});
  }
  return displays;
}

}  // namespace screen_info
