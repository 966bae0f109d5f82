/* What a host calls to run the UI engine in its top-level window. Plain C.
 * Every function runs on the thread that owns the window and its loop. */
#ifndef ENGINE_EMBEDDER_H
#define ENGINE_EMBEDDER_H

#include <stdint.h>

#include "engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef _WIN32
#define ENGINE_EMBEDDER_EXPORT __declspec(dllexport)
typedef wchar_t EnginePathChar;
typedef struct HMONITOR__* EngineMonitor;
#else
#define ENGINE_EMBEDDER_EXPORT __attribute__((visibility("default")))
typedef char EnginePathChar;
typedef int EngineMonitor; /* an SDL display index */
union SDL_Event;
#endif

/* Where the engine finds the application module and its data. Relative
 * paths are taken from the folder of the running executable. The strings
 * are borrowed for the duration of the create call only. */
typedef struct EngineProject {
  const EnginePathChar* assets_path;
  const EnginePathChar* icu_data_path; /* kept for the host's sake; not needed */
  const EnginePathChar* module_path;
  int entry_argument_count;
  const char* const* entry_arguments; /* UTF-8 */
} EngineProject;

typedef struct EngineViewController EngineViewController;
typedef struct EngineInstance EngineInstance;
typedef struct EngineView EngineView;

/* Creates the engine from the project, loads the module and runs its entry
 * point, and makes a view of width x height physical pixels inside
 * top_level (on Linux the view draws into top_level itself). Returns NULL
 * when the module or its entry cannot be loaded, after writing
 * "Failed to create view controller." to standard error. */
ENGINE_EMBEDDER_EXPORT EngineViewController* engine_view_controller_create(
    int width, int height, const EngineProject* project, EngineWindow top_level);

/* Shuts the engine and the module down and removes the view. */
ENGINE_EMBEDDER_EXPORT void engine_view_controller_destroy(EngineViewController* controller);

ENGINE_EMBEDDER_EXPORT EngineInstance* engine_view_controller_get_engine(
    EngineViewController* controller);
ENGINE_EMBEDDER_EXPORT EngineView* engine_view_controller_get_view(
    EngineViewController* controller);

/* The view's own window: a child window on Windows, the SDL window on Linux. */
ENGINE_EMBEDDER_EXPORT EngineWindow engine_view_get_native_window(EngineView* view);

/* callback(user_data) runs once, after the next frame has been presented. */
ENGINE_EMBEDDER_EXPORT void engine_view_controller_set_next_frame_callback(
    EngineViewController* controller, void (*callback)(void* user_data), void* user_data);

/* Produces a new frame on the next turn of the loop. */
ENGINE_EMBEDDER_EXPORT void engine_view_controller_force_redraw(EngineViewController* controller);

/* Offers a message of the top-level window to the engine before the host
 * acts on it. Returns non-zero when the engine handled it; the host then
 * does nothing more with it. */
#ifdef _WIN32
ENGINE_EMBEDDER_EXPORT int engine_view_controller_handle_top_level_message(
    EngineViewController* controller, EngineWindow window, unsigned int message, uintptr_t wparam,
    intptr_t lparam, intptr_t* result);
#else
/* On Linux the messages are the SDL events that the host's loop takes. */
ENGINE_EMBEDDER_EXPORT int engine_view_controller_handle_top_level_message(
    EngineViewController* controller, const union SDL_Event* event);
#endif

/* Makes the engine pick up fonts installed or removed since it started. */
ENGINE_EMBEDDER_EXPORT void engine_reload_system_fonts(EngineInstance* engine);

/* The registrar through which the plugin registered under plugin_name
 * reaches the engine. */
ENGINE_EMBEDDER_EXPORT EnginePluginRegistrar* engine_get_plugin_registrar(EngineInstance* engine,
                                                                          const char* plugin_name);

/* The monitor's DPI; 96 means 100 %, and is the answer when the system
 * cannot tell. */
ENGINE_EMBEDDER_EXPORT unsigned int engine_monitor_dpi(EngineMonitor monitor);

/* Points the engine's standard output and error at the process's current
 * ones, after the host has opened a console. */
ENGINE_EMBEDDER_EXPORT void engine_rebind_standard_output(void);

#ifdef __cplusplus
}
#endif

#endif
