// The embedding calls that differ on Linux.
#include <cstdio>

#include "engine/embedder.h"
#include "view_controller.h"

extern "C" {

int engine_view_controller_handle_top_level_message(EngineViewController* controller,
                                                    const union SDL_Event* event) {
  return controller->view.handleEvent(*event) ? 1 : 0;
}

unsigned int engine_monitor_dpi(EngineMonitor monitor) { return engine::displayDpi(monitor); }

// The engine shares the process's C library, whose streams already follow
// descriptors 1 and 2; only what is buffered must go out first.
void engine_rebind_standard_output(void) {
  std::fflush(stdout);
  std::fflush(stderr);
}
}
