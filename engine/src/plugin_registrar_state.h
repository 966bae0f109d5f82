#pragma once

#include "engine/plugin_registrar.h"

namespace engine {
class MethodChannels;
class TopLevelMessageHandlers;
}  // namespace engine

// What a plugin's registrar reaches: the engine's channels, the host's
// window and the handlers that see its messages first.
struct EnginePluginRegistrar {
  engine::MethodChannels* channels;
  EngineWindow topLevelWindow;
  engine::TopLevelMessageHandlers* topLevelHandlers;
};
