#pragma once

#include <cairo.h>

#include "engine/module_abi.h"

namespace engine {

// Adds the outline of area to the current path.
void roundedRectPath(cairo_t* cairo, EngineRoundRect area);

}  // namespace engine
