/* The window-management plugin. It listens on the channel "window_manager"
 * for "ensureInitialized", "waitUntilReadyToShow" (with the window options as
 * a JSON object), "show" and "focus". */
#ifndef WINDOW_MANAGER_PLUGIN_H
#define WINDOW_MANAGER_PLUGIN_H

#include "engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

ENGINE_REGISTRAR_EXPORT void window_manager_plugin_register(EnginePluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif
