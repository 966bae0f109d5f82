/*
 * Splits a 0xAARRGGBB color into the 0 to 1 channels Cairo takes, with alpha last and not
 * premultiplied.
 */
#pragma once

#include <cairo.h>

#include "engine/module_abi.h"

namespace engine {

inline void setSourceColor(cairo_t* cairo, EngineColor color) {
  cairo_set_source_rgba(cairo, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                        (color & 0xFF) / 255.0, (color >> 24) / 255.0);
}

}  // namespace engine
