#pragma once

#include <memory>

#include "engine/plugin_registrar.h"
#include "window_actions.h"

namespace window_manager {

// The platform's actions on the top-level window that registrar reaches.
std::unique_ptr<WindowActions> makeWindowActions(EnginePluginRegistrar* registrar);

}  // namespace window_manager
