#pragma once

#include <cairo.h>

#include <memory>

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
  struct Destroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  struct Mask {
    GlowMask pixels;
    std::unique_ptr<cairo_surface_t, Destroy> surface;  // on pixels
  };

  static Mask makeMask(const GlowShape& shape);

  FrameStampedCache<GlowShape, Mask> masks_;
};

}  // namespace engine
