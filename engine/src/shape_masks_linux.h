#pragma once

#include <cairo.h>
#include <pixman.h>

#include <compare>
#include <memory>

#include "cairo_surface_linux.h"
#include "engine/module_abi.h"
#include "frame_stamped_cache.h"

namespace engine {

// Small rounded rectangles, filled or outlined, drawn from an antialiased
// coverage mask made once per shape and place within a pixel, and tinted
// when drawn. Cairo takes many times longer to rasterise a path with arcs
// than to composite its mask, and a key press repaints its cap and the
// neighbours that its glow reaches.
class ShapeMasks {
 public:
  ShapeMasks();

  // Fills area, or outlines it lineWidth wide when lineWidth > 0. False,
  // drawing nothing, for a shape too large to keep. clipped: whether a clip
  // is in force on cairo.
  bool draw(cairo_t* cairo, EngineRoundRect area, double lineWidth, EngineColor color,
            bool clipped);
  // Forgets the masks that the frame just drawn did not use.
  void endFrame();
  size_t size() const { return masks_.size(); }

 private:
  // In device pixels; offset: of the shape's corner from the mask's.
  struct Shape {
    double width, height, radius, lineWidth, offsetX, offsetY;
    auto operator<=>(const Shape&) const = default;
  };
  using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;
  struct Mask {
    CairoSurface surface;
    PixmanImage image;  // the surface's pixels
  };

  static Mask makeMask(const Shape& shape);
  static void composite(cairo_surface_t* target, const Mask& mask, double left, double top,
                        EngineColor color);

  FrameStampedCache<Shape, Mask> masks_;
};

}  // namespace engine
