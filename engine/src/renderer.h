#pragma once

#include "engine/module_abi.h"

namespace engine {

// What the engine core asks of the system's painter. The platform hands it
// the pixels to paint each frame; the core serves the module's canvas and
// text measuring from it.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual const EngineCanvasApi& canvasApi() const = 0;
  virtual EngineTextMetrics measureText(const EngineTextSpec& spec) = 0;
  // Lets the caches forget what the frame just presented did not use.
  virtual void endFrame() = 0;
  // Makes text pick up fonts installed or removed since the start.
  virtual void reloadFonts() = 0;
};

}  // namespace engine
