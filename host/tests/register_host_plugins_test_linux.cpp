/*
 * Links RegisterHostPlugins against stubs in place of the engine and the plugin libraries. Each
 * stub adds a line to one shared list, so a single comparison checks the names asked for, the
 * registrar each plugin receives and the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_plugins.h"
#include "screen_info/screen_info_plugin.h"
#include "window_manager/window_manager_plugin.h"

// Stand-ins for the engine and the plugin libraries that log what the host asks of them.
namespace {

std::vector<std::string> calls;
// Only compared, not dereferenced: two different made-up addresses are enough to tell the
// registrars apart.
EnginePluginRegistrar* const screenInfoRegistrar = reinterpret_cast<EnginePluginRegistrar*>(0x10);
EnginePluginRegistrar* const windowManagerRegistrar =
    reinterpret_cast<EnginePluginRegistrar*>(0x20);

std::string registrarName(EnginePluginRegistrar* registrar) {
  if (registrar == screenInfoRegistrar) return "screen info registrar";
  if (registrar == windowManagerRegistrar) return "window manager registrar";
  return "unknown registrar";
}

}  // namespace

extern "C" {

EnginePluginRegistrar* engine_get_plugin_registrar(EngineInstance*, const char* plugin_name) {
  calls.push_back(std::string("registrar for ") + plugin_name);
  // Any other name gets the window manager's registrar; a misspelt one still fails the test,
  // because the line above logs the name as given.
  return std::string(plugin_name) == "ScreenInfoPlugin" ? screenInfoRegistrar
                                                        : windowManagerRegistrar;
}

void screen_info_plugin_register(EnginePluginRegistrar* registrar) {
  calls.push_back("screen info registered with " + registrarName(registrar));
}

void window_manager_plugin_register(EnginePluginRegistrar* registrar) {
  calls.push_back("window manager registered with " + registrarName(registrar));
}
}

TEST(RegisterHostPluginsTest, ScreenInfoFirstThenWindowManagerEachWithItsOwnRegistrar) {
  calls.clear();
  // The engine is a made-up address as well, which the stub ignores.
  RegisterHostPlugins(reinterpret_cast<EngineInstance*>(0x1));
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "registrar for ScreenInfoPlugin",
                       "screen info registered with screen info registrar",
                       "registrar for WindowManagerPlugin",
                       "window manager registered with window manager registrar",
                   }));
}
