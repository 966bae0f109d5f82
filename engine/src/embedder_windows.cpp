#include <windows.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "direct2d_renderer_windows.h"
#include "engine/embedder.h"
#include "engine_core.h"
#include "executable_folder.h"
#include "module_loader.h"
#include "win32_view_windows.h"

// The engine on Windows: the core, with a child window for the view and
// Direct2D to paint.
struct EngineViewController {
  EngineViewController(const EngineProject& project, HWND topLevel, int width, int height)
      : renderer(engine::projectPath(project.assets_path) / "fonts"),
        view(topLevel, width, height, renderer),
        core(view, renderer, view.devicePixelRatio()) {
    view.attach(core);
  }

  engine::Direct2DRenderer renderer;
  engine::Win32View view;
  engine::EngineCore core;
};

namespace {

EngineViewController* controllerOf(EngineInstance* instance) {
  return reinterpret_cast<EngineViewController*>(instance);
}

// The module comes first: without it, nothing is made, not even a window.
std::unique_ptr<EngineViewController> createController(int width, int height,
                                                       const EngineProject& project,
                                                       HWND topLevel) {
  const EngineModuleEntry entry = engine::loadModuleEntry(engine::projectPath(project.module_path));
  if (!entry) return nullptr;
  try {
    auto controller = std::make_unique<EngineViewController>(project, topLevel, width, height);
    if (controller->core.runModule(entry, project)) return controller;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  return nullptr;
}

}  // namespace

extern "C" {

EngineViewController* engine_view_controller_create(int width, int height,
                                                    const EngineProject* project,
                                                    EngineWindow top_level) {
  std::unique_ptr<EngineViewController> controller;
  if (project && top_level) controller = createController(width, height, *project, top_level);
  if (!controller) {
    std::fputs("Failed to create view controller.\n", stderr);
    std::fflush(stderr);
    return nullptr;
  }
  return controller.release();
}

void engine_view_controller_destroy(EngineViewController* controller) { delete controller; }

EngineInstance* engine_view_controller_get_engine(EngineViewController* controller) {
  return reinterpret_cast<EngineInstance*>(controller);
}

EngineView* engine_view_controller_get_view(EngineViewController* controller) {
  return reinterpret_cast<EngineView*>(controller);
}

EngineWindow engine_view_get_native_window(EngineView* view) {
  return reinterpret_cast<EngineViewController*>(view)->view.window();
}

void engine_view_controller_set_next_frame_callback(EngineViewController* controller,
                                                    void (*callback)(void* user_data),
                                                    void* user_data) {
  controller->core.setNextFrameCallback(callback, user_data);
}

void engine_view_controller_force_redraw(EngineViewController* controller) {
  controller->core.requestFrame();
}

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

void engine_reload_system_fonts(EngineInstance* instance) {
  controllerOf(instance)->core.reloadFonts();
}

EnginePluginRegistrar* engine_get_plugin_registrar(EngineInstance* instance,
                                                   const char* plugin_name) {
  return controllerOf(instance)->core.registrar(plugin_name);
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
