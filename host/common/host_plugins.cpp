/*
 * Registers two plugins with an engine, each through a registrar fetched under that plugin's own
 * name.
 */
#include "host_plugins.h"

#include "screen_info/screen_info_plugin.h"
#include "window_manager/window_manager_plugin.h"

void RegisterHostPlugins(EngineInstance* engine) {
  screen_info_plugin_register(engine_get_plugin_registrar(engine, "ScreenInfoPlugin"));
  window_manager_plugin_register(engine_get_plugin_registrar(engine, "WindowManagerPlugin"));
}
