#pragma once

#include <cairo.h>

#include "cairo_surface_linux.h"
#include "engine/module_abi.h"
#include "frame_stamped_cache.h"
#include "glow_mask.h"

namespace engine {

// Soft shadows drawn from a blurred alpha mask of the shape, made once per
// shape size in device pixels and tinted when drawn.
class GlowMasks {
 public:
  GlowMasks();

  void draw(cairo_t* cairo, EngineRoundRect area, EngineColor color, double blurRadius,
            double spread);
  // Forgets the masks that the frame just drawn did not use.
  void endFrame();
  size_t size() const { return masks_.size(); }

 private:
  struct Mask {
    GlowMask pixels;
    CairoSurface surface;  // on pixels
  };

  static Mask makeMask(const GlowShape& shape);

  FrameStampedCache<GlowShape, Mask> masks_;
};

}  // namespace engine
