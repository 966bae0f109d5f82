#include "video_start.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

bool startVideo() {
  const char* name = "XCOMPOSEFILE";
  const char* users = std::getenv(name);
  const std::optional<std::string> kept = users ? std::optional<std::string>(users) : std::nullopt;
  setenv(name, "/dev/null", 1);
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  // Programs started later, such as a link's browser, get the user's own.
  if (kept) {
    setenv(name, kept->c_str(), 1);
  } else {
    unsetenv(name);
  }
  return started;
}
