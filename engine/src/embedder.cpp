// The embedding calls that are the same on every system.
#include <cstdio>
#include <exception>
#include <memory>

#include "engine/embedder.h"
#include "module_loader.h"
#include "view_controller.h"

namespace {

// An EngineInstance is the controller itself behind another pointer type, so this cast holds only
// for handles that came from engine_view_controller_get_engine.
EngineViewController* controllerOf(EngineInstance* instance) {
  return reinterpret_cast<EngineViewController*>(instance);
}

// The module comes first: without it, nothing is made, not even a window.
std::unique_ptr<EngineViewController> createController(int width, int height,
                                                       const EngineProject& project,
                                                       EngineWindow topLevel) {
  const EngineModuleEntry entry = engine::loadModuleEntry(engine::projectPath(project.module_path));
  if (!entry) return nullptr;
  try {
    auto controller = std::make_unique<EngineViewController>(project, topLevel, width, height);
    // When the entry point fails, the unique_ptr destroys the controller on the way out. A
    // constructor that throws ends in the same null result, after its message is printed.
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
  // A null project or window skips creation and takes the same failure path as a module that does
  // not start.
  if (project && top_level) controller = createController(width, height, *project, top_level);
  if (!controller) {
    std::fputs("Failed to create view controller.\n", stderr);
    std::fflush(stderr);
    return nullptr;
  }
  // Ownership passes to the caller, who gives it back through engine_view_controller_destroy.
  return controller.release();
}

// Destroying null does nothing, so the result of a failed create may be passed here.
void engine_view_controller_destroy(EngineViewController* controller) { delete controller; }

// The handle is no object of its own: it is valid as long as the controller and must not be freed
// separately. The same goes for the view handle below.
EngineInstance* engine_view_controller_get_engine(EngineViewController* controller) {
  return reinterpret_cast<EngineInstance*>(controller);
}

EngineView* engine_view_controller_get_view(EngineViewController* controller) {
  return reinterpret_cast<EngineView*>(controller);
}

EngineWindow engine_view_get_native_window(EngineView* view) {
  return reinterpret_cast<EngineViewController*>(view)->view.window();
}

// The callback fires once, after the next frame that is really shown. Setting another before then
// replaces it.
void engine_view_controller_set_next_frame_callback(EngineViewController* controller,
                                                    void (*callback)(void* user_data),
                                                    void* user_data) {
  controller->core.setNextFrameCallback(callback, user_data);
}

// This only asks for a frame. It is painted later, from the core's onWake, not before this call
// returns.
void engine_view_controller_force_redraw(EngineViewController* controller) {
  controller->core.requestFrame();
}

void engine_reload_system_fonts(EngineInstance* instance) {
  controllerOf(instance)->core.reloadFonts();
}

EnginePluginRegistrar* engine_get_plugin_registrar(EngineInstance* instance,
                                                   const char* plugin_name) {
  return controllerOf(instance)->core.registrar(plugin_name);
}
}
