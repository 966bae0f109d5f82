/*
 * Answers the "screen_info" channel on Linux by asking SDL afresh on each getDisplays call and
 * sending the list back as JSON. Other method names get a failed response. Nothing is kept between
 * calls, so the handler is registered without user data.
 */
#include <SDL2/SDL.h>

#include <cstring>

#include "displays_json.h"
#include "engine/embedder.h"
#include "screen_info/screen_info_plugin.h"

namespace screen_info {

namespace {

std::vector<DisplayInfo> currentDisplays() {
  std::vector<DisplayInfo> displays;
  const int count = SDL_GetNumVideoDisplays();
  // SDL reports failure as a negative count, which skips the loop and yields an empty list.
  for (int index = 0; index < count; ++index) {
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(index, &bounds);
    const char* name = SDL_GetDisplayName(index);
    // A std::string cannot be built from null, which SDL returns when it has no name.
    displays.push_back(
        {name ? name : "", bounds.x, bounds.y, bounds.w, bounds.h, engine_monitor_dpi(index)});
  }
  return displays;
}

void handle(void*, const char* method, const char*, EngineMethodResponse* response) {
  if (std::strcmp(method, "getDisplays") == 0) {
    engine_method_response_send(response, 1, displaysJson(currentDisplays()).c_str());
  } else {
    engine_method_response_send(response, 0, (std::string("Unknown method ") + method).c_str());
  }
}

}  // namespace

}  // namespace screen_info

extern "C" void screen_info_plugin_register(EnginePluginRegistrar* registrar) {
  engine_registrar_set_method_handler(registrar, "screen_info", screen_info::handle, nullptr,
                                      nullptr);
}
