#pragma once

#include <cairo.h>

#include "engine/module_abi.h"

namespace engine {
class GlowMasks;
class TextLayouts;
}  // namespace engine

// The module's canvas for one frame: a Cairo context on the window surface.
struct EngineCanvas {
  cairo_t* cairo;
  engine::TextLayouts* text;
  engine::GlowMasks* glows;
};

namespace engine {

const EngineCanvasApi& cairoCanvasApi();

}  // namespace engine
