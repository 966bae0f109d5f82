#pragma once

#include <SDL2/SDL.h>

#include "engine/embedder.h"
#include "host_project.h"

// The host's one window: it starts the engine with the module in it, and
// shows itself once the engine has drawn its first frame.
class ViewHostWindow {
 public:
  explicit ViewHostWindow(const HostProject& project);
  ~ViewHostWindow();
  ViewHostWindow(const ViewHostWindow&) = delete;
  ViewHostWindow& operator=(const ViewHostWindow&) = delete;

  // Creates the window, hidden, at an origin and size in logical pixels,
  // and the engine's view in it. False when either cannot be created.
  bool open(const char* title, int x, int y, int width, int height);
  // Passes an event of the loop on; returns false once the window is gone.
  bool handleEvent(const SDL_Event& event);

 private:
  static void reveal(void* window);
  void dispose();

  const HostProject& project_;
  SDL_Window* window_ = nullptr;
  EngineViewController* viewController_ = nullptr;
};
