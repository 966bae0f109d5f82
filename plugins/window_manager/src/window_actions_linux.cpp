#include <SDL2/SDL.h>

#include "engine/embedder.h"
#include "platform_window_actions.h"
#include "window_geometry.h"

namespace window_manager {

namespace {

class SdlWindowActions : public WindowActions {
 public:
  explicit SdlWindowActions(SDL_Window* window) : window_(window) {}

  // The minimum size goes first so that the new size is not held to an old limit.
  // A window's background colour and taskbar entry are fixed when SDL creates it,
  // and the view paints every pixel anyway, so those two options change nothing here.
  void apply(const WindowOptions& options) override {
    const double scale = engine_monitor_dpi(SDL_GetWindowDisplayIndex(window_)) / 96.0;
    if (options.minimumSize) {
      const PixelSize minimum = toPhysical(*options.minimumSize, scale);
      SDL_SetWindowMinimumSize(window_, minimum.width, minimum.height);
    }
    if (options.size) {
      const PixelSize size = toPhysical(*options.size, scale);
      SDL_SetWindowSize(window_, size.width, size.height);
    }
    if (options.center) {
      const int display = SDL_GetWindowDisplayIndex(window_);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    if (options.title) SDL_SetWindowTitle(window_, options.title->c_str());
    if (options.titleBarStyle) {
      SDL_SetWindowBordered(window_,
                            *options.titleBarStyle == TitleBarStyle::normal ? SDL_TRUE : SDL_FALSE);
    }
  }

  void show() override { SDL_ShowWindow(window_); }

  void focus() override {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
  }

 private:
  SDL_Window* window_;
};

}  // namespace

std::unique_ptr<WindowActions> makeWindowActions(EnginePluginRegistrar* registrar) {
  return std::make_unique<SdlWindowActions>(engine_registrar_get_top_level_window(registrar));
}

}  // namespace window_manager
