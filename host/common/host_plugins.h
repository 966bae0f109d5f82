#pragma once

#include "engine/embedder.h"

// Registers the screen-information plugin and then the window-management plugin.
void RegisterHostPlugins(EngineInstance* engine);
