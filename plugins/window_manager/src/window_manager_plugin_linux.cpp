#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>

#include "engine/embedder.h"
#include "window_manager/window_manager_plugin.h"
#include "window_options.h"

namespace window_manager {

namespace {

double scaleOf(SDL_Window* window) {
  return engine_monitor_dpi(SDL_GetWindowDisplayIndex(window)) / 96.0;
}

int physical(double logical, double scale) {
  return static_cast<int>(std::lround(logical * scale));
}

// The minimum size goes first so that the new size is not held to an old limit.
// A window's background colour and taskbar entry are fixed when SDL creates it,
// and the view paints every pixel anyway, so those two options change nothing here.
void applyOptions(SDL_Window* window, const WindowOptions& options) {
  const double scale = scaleOf(window);
  if (options.minimumSize) {
    SDL_SetWindowMinimumSize(window, physical(options.minimumSize->width, scale),
                             physical(options.minimumSize->height, scale));
  }
  if (options.size) {
    SDL_SetWindowSize(window, physical(options.size->width, scale),
                      physical(options.size->height, scale));
  }
  if (options.center) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
  if (options.title) SDL_SetWindowTitle(window, options.title->c_str());
  if (options.titleBarStyle) {
    SDL_SetWindowBordered(window,
                          *options.titleBarStyle == TitleBarStyle::normal ? SDL_TRUE : SDL_FALSE);
  }
}

void handle(void* data, const char* method, const char* arguments, EngineMethodResponse* response) {
  SDL_Window* window = static_cast<SDL_Window*>(data);
  if (std::strcmp(method, "ensureInitialized") == 0) {
    engine_method_response_send(response, 1, "null");
  } else if (std::strcmp(method, "waitUntilReadyToShow") == 0) {
    // The host's window exists before any module code runs, so it is ready now.
    std::string error;
    const auto options = parseWindowOptions(arguments, error);
    if (!options) {
      engine_method_response_send(response, 0, error.c_str());
      return;
    }
    applyOptions(window, *options);
    engine_method_response_send(response, 1, "null");
  } else if (std::strcmp(method, "show") == 0) {
    SDL_ShowWindow(window);
    engine_method_response_send(response, 1, "null");
  } else if (std::strcmp(method, "focus") == 0) {
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    engine_method_response_send(response, 1, "null");
  } else {
    engine_method_response_send(response, 0, (std::string("Unknown method ") + method).c_str());
  }
}

}  // namespace

}  // namespace window_manager

extern "C" void window_manager_plugin_register(EnginePluginRegistrar* registrar) {
  engine_registrar_set_method_handler(registrar, "window_manager", window_manager::handle,
                                      engine_registrar_get_top_level_window(registrar), nullptr);
}
