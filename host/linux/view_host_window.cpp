#include "view_host_window.h"

#include <utility>

#include "host_plugins.h"

ViewHostWindow::ViewHostWindow(const HostProject& project) : project_(project) {}

ViewHostWindow::~ViewHostWindow() { dispose(); }

bool ViewHostWindow::open(const char* title, int x, int y, int width, int height) {
  dispose();
  const SDL_Point origin{x, y};
  const double scale = engine_monitor_dpi(SDL_GetPointDisplayIndex(&origin)) / 96.0;
  window_ = SDL_CreateWindow(title, static_cast<int>(x * scale), static_cast<int>(y * scale),
                             static_cast<int>(width * scale), static_cast<int>(height * scale),
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window_) return false;
  int pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSizeInPixels(window_, &pixelWidth, &pixelHeight);
  viewController_ =
      engine_view_controller_create(pixelWidth, pixelHeight, &project_.engineProject(), window_);
  if (!viewController_) return false;
  RegisterHostPlugins(engine_view_controller_get_engine(viewController_));
  engine_view_controller_set_next_frame_callback(viewController_, reveal, this);
  // The engine may have drawn a frame already; this one follows the callback.
  engine_view_controller_force_redraw(viewController_);
  return true;
}

void ViewHostWindow::reveal(void* window) {
  SDL_Window* shown = static_cast<ViewHostWindow*>(window)->window_;
  SDL_ShowWindow(shown);
  // The frame was painted into the surface while the window was hidden: it
  // goes on the screen now rather than at the window's first expose event,
  // which waits behind the module's queued work.
  SDL_UpdateWindowSurface(shown);
}

bool ViewHostWindow::handleEvent(const SDL_Event& event) {
  if (viewController_ && engine_view_controller_handle_top_level_message(viewController_, &event)) {
    return true;
  }
  const bool closed = event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT &&
                                                 event.window.event == SDL_WINDOWEVENT_CLOSE &&
                                                 event.window.windowID == SDL_GetWindowID(window_));
  if (!closed) return true;
  dispose();
  return false;
}

void ViewHostWindow::dispose() {
  // The engine goes before the window it draws into.
  if (EngineViewController* controller = std::exchange(viewController_, nullptr)) {
    engine_view_controller_destroy(controller);
  }
  if (SDL_Window* window = std::exchange(window_, nullptr)) SDL_DestroyWindow(window);
}
