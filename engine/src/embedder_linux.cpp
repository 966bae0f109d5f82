#include <cstdio>
#include <memory>

#include "cairo_renderer_linux.h"
#include "engine/embedder.h"
#include "engine_core.h"
#include "executable_folder.h"
#include "module_loader.h"
#include "sdl_view_linux.h"

// The engine on Linux: the core, with SDL for the window and Cairo to paint.
struct EngineViewController {
  EngineViewController(const EngineProject& project, SDL_Window* window)
      : renderer(engine::projectPath(project.assets_path) / "fonts"),
        view(window, renderer),
        core(view, renderer, view.devicePixelRatio()) {
    view.attach(core);
  }

  engine::CairoRenderer renderer;
  engine::SdlView view;
  engine::EngineCore core;
};

namespace {

EngineViewController* controllerOf(EngineInstance* instance) {
  return reinterpret_cast<EngineViewController*>(instance);
}

}  // namespace

extern "C" {

EngineViewController* engine_view_controller_create(int width, int height,
                                                    const EngineProject* project,
                                                    EngineWindow top_level) {
  // On Linux the view is the host's window itself, which already has its size.
  (void)width;
  (void)height;
  std::unique_ptr<EngineViewController> controller;
  // The module comes first: without it, nothing is made.
  const EngineModuleEntry entry =
      project && top_level ? engine::loadModuleEntry(engine::projectPath(project->module_path))
                           : nullptr;
  if (entry) {
    controller = std::make_unique<EngineViewController>(*project, top_level);
    if (!controller->core.runModule(entry, *project)) controller.reset();
  }
  if (!controller) {
    std::fputs("Failed to create view controller.\n", stderr);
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
                                                    const union SDL_Event* event) {
  return controller->view.handleEvent(*event) ? 1 : 0;
}

void engine_reload_system_fonts(EngineInstance* instance) {
  controllerOf(instance)->core.reloadFonts();
}

EnginePluginRegistrar* engine_get_plugin_registrar(EngineInstance* instance,
                                                   const char* plugin_name) {
  return controllerOf(instance)->core.registrar(plugin_name);
}

unsigned int engine_monitor_dpi(EngineMonitor monitor) { return engine::displayDpi(monitor); }

// The engine shares the process's C library, whose streams already follow
// descriptors 1 and 2; only what is buffered must go out first.
void engine_rebind_standard_output(void) {
  std::fflush(stdout);
  std::fflush(stderr);
}
}
