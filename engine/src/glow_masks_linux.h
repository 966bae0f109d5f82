#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/module_abi.h"

namespace engine {

// Soft shadows drawn from a blurred alpha mask of the shape, made once per
// shape size in device pixels and tinted when drawn.
class GlowMasks {
 public:
  GlowMasks() = default;
  ~GlowMasks();
  GlowMasks(const GlowMasks&) = delete;
  GlowMasks& operator=(const GlowMasks&) = delete;

  void draw(cairo_t* cairo, EngineRoundRect area, EngineColor color, double blurRadius,
            double spread);
  // Forgets the masks that the frame just drawn did not use.
  void endFrame();
  size_t size() const { return masks_.size(); }

 private:
  // Width, height, corner radius, spread (quarter pixels) and box radius.
  using Key = std::tuple<int, int, int, int, int>;
  struct Mask {
    cairo_surface_t* surface;
    int padding;
    uint64_t lastFrame;
  };

  const Mask& mask(const Key& key);

  std::map<Key, Mask> masks_;
  uint64_t frame_ = 0;
};

}  // namespace engine
