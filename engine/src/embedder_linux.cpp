#include <cstdio>
#include <memory>

#include "engine/embedder.h"
#include "engine_linux.h"

struct EngineViewController {
  std::unique_ptr<engine::Engine> engine;
};

namespace {

engine::Engine* engineOf(EngineInstance* instance) {
  return reinterpret_cast<engine::Engine*>(instance);
}

}  // namespace

extern "C" {

EngineViewController* engine_view_controller_create(int width, int height,
                                                    const EngineProject* project,
                                                    EngineWindow top_level) {
  // On Linux the view is the host's window itself, which already has its size.
  (void)width;
  (void)height;
  auto engine = project && top_level ? engine::Engine::start(*project, top_level) : nullptr;
  if (!engine) {
    std::fputs("Failed to create view controller.\n", stderr);
    return nullptr;
  }
  return new EngineViewController{std::move(engine)};
}

void engine_view_controller_destroy(EngineViewController* controller) { delete controller; }

EngineInstance* engine_view_controller_get_engine(EngineViewController* controller) {
  return reinterpret_cast<EngineInstance*>(controller->engine.get());
}

EngineView* engine_view_controller_get_view(EngineViewController* controller) {
  return reinterpret_cast<EngineView*>(controller->engine.get());
}

EngineWindow engine_view_get_native_window(EngineView* view) {
  return reinterpret_cast<engine::Engine*>(view)->window();
}

void engine_view_controller_set_next_frame_callback(EngineViewController* controller,
                                                    void (*callback)(void* user_data),
                                                    void* user_data) {
  controller->engine->setNextFrameCallback(callback, user_data);
}

void engine_view_controller_force_redraw(EngineViewController* controller) {
  controller->engine->requestFrame();
}

int engine_view_controller_handle_top_level_message(EngineViewController* controller,
                                                    const union SDL_Event* event) {
  return controller->engine->handleEvent(*event) ? 1 : 0;
}

void engine_reload_system_fonts(EngineInstance* instance) { engineOf(instance)->reloadFonts(); }

EnginePluginRegistrar* engine_get_plugin_registrar(EngineInstance* instance,
                                                   const char* plugin_name) {
  return engineOf(instance)->registrar(plugin_name);
}

unsigned int engine_monitor_dpi(EngineMonitor monitor) { return engine::displayDpi(monitor); }

// The engine shares the process's C library, whose streams already follow
// descriptors 1 and 2; only what is buffered must go out first.
void engine_rebind_standard_output(void) {
  std::fflush(stdout);
  std::fflush(stderr);
}
}
