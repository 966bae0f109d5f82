#pragma once

#include <d2d1.h>
#include <wrl/client.h>

#include <utility>

#include "engine/module_abi.h"
#include "frame_stamped_cache.h"
#include "glow_mask.h"

namespace engine {

// Soft shadows drawn from a blurred alpha mask of the shape, made once per
// shape size in device pixels and colour (its opacity aside, which drawing
// applies). The masks belong to the render target they were made for.
class GlowMasks {
 public:
  GlowMasks();

  // Draws with the target's current transform, which only translates and
  // scales uniformly.
  void draw(ID2D1RenderTarget* target, EngineRoundRect area, EngineColor color, double blurRadius,
            double spread);
  void endFrame();
  // Forgets every mask, when their render target goes.
  void clear() { masks_.clear(); }
  size_t size() const { return masks_.size(); }

 private:
  struct Mask {
    Microsoft::WRL::ComPtr<ID2D1Bitmap> bitmap;
    int padding;
  };

  // The shape and the colour without its alpha.
  using Key = std::pair<GlowShape, EngineColor>;
  FrameStampedCache<Key, Mask> masks_;
};

}  // namespace engine
