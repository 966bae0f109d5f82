#pragma once

#include "engine/plugin_registrar.h"

namespace engine {
class MethodChannels;
}

// What a plugin's registrar reaches: the engine's channels and the host's window.
struct EnginePluginRegistrar {
  engine::MethodChannels* channels;
  EngineWindow topLevelWindow;
};
