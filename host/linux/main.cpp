// ostrane on Linux: opens the window with the engine and the module in it,
// runs the event loop until the window is closed, and exits with 0, or with
// 1 when the window or the engine cannot be created.
#include <SDL2/SDL.h>
#include <malloc.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "host_project.h"
#include "idle_wait.h"
#include "video_start.h"
#include "view_host_window.h"

int main(int argc, char** argv) {
  // One heap for every thread: SDL's and the settings store's threads
  // allocate little, and a heap of their own would keep its pages for each.
  mallopt(M_ARENA_MAX, 1);
  // Without it, window titles outside ASCII come out garbled.
  std::setlocale(LC_ALL, "");
  // Without a display SDL would fall back to its offscreen driver and run
  // with a window no one can see; SDL_VIDEODRIVER still chooses any driver.
  // Wayland is tried only where it runs: its library complains otherwise.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (!startVideo()) {
    std::fprintf(stderr, "Cannot open a window: no usable display (%s)\n", SDL_GetError());
    return 1;
  }
  const HostProject project("data", {argv + 1, argv + argc});
  int exitCode = 0;
  {
    ViewHostWindow window(project);
    if (window.open("ostrane", 10, 10, 1280, 720)) {
      SDL_Event event;
      IdleWait wait;
      while (wait.next(event) && window.handleEvent(event)) {
      }
    } else {
      exitCode = 1;
    }
  }
  SDL_Quit();
  return exitCode;
}
