// The embedding calls that differ on Windows.
#include <windows.h>

#include <cstdio>
#include <utility>

#include "engine/embedder.h"
#include "view_controller.h"

extern "C" {

int engine_view_controller_handle_top_level_message(EngineViewController* controller,
                                                    EngineWindow window, unsigned int message,
                                                    uintptr_t wparam, intptr_t lparam,
                                                    intptr_t* result) {
  intptr_t answer = 0;
  if (controller->core.topLevelHandlers().offer(window, message, wparam, lparam, &answer)) {
    if (result) *result = answer;
    return 1;
  }
  LRESULT engineAnswer = 0;
  if (!controller->view.handleTopLevelMessage(message, wparam, lparam, &engineAnswer)) return 0;
  if (result) *result = engineAnswer;
  return 1;
}

unsigned int engine_monitor_dpi(EngineMonitor monitor) { return engine::monitorDpi(monitor); }

// The engine shares the C runtime (msvcrt) with the host, so the host's
// freopen of the console reaches it; a stream still without a descriptor is
// pointed at the console the process now has.
void engine_rebind_standard_output(void) {
  for (auto [stream, handle] : {std::pair{stdout, STD_OUTPUT_HANDLE}, {stderr, STD_ERROR_HANDLE}}) {
    std::fflush(stream);
    HANDLE system = GetStdHandle(handle);
    if (_fileno(stream) < 0 && system && system != INVALID_HANDLE_VALUE) {
      std::freopen("CONOUT$", "w", stream);
    }
  }
}
}
