/*
 * Paints glows through Cairo from cached alpha masks. draw reads the scale and position from the
 * current matrix, fetches or makes the mask for that shape, and paints the colour through it, so
 * one mask serves every colour. endFrame belongs after a frame's last draw, as it may free masks.
 */
#include "glow_masks_linux.h"

#include <cmath>

#include "cairo_color_linux.h"

namespace engine {

namespace {

constexpr size_t keptMasks = 64;

}  // namespace

GlowMasks::GlowMasks() : masks_(keptMasks) {}

GlowMasks::Mask GlowMasks::makeMask(const GlowShape& shape) {
  Mask mask{makeGlowMask(shape), nullptr};
  // The surface borrows alpha's buffer, which must therefore not be resized or reallocated while
  // the surface lives.
  mask.surface.reset(cairo_image_surface_create_for_data(mask.pixels.alpha.data(), CAIRO_FORMAT_A8,
                                                         mask.pixels.width, mask.pixels.height,
                                                         mask.pixels.stride));
  return mask;
}

void GlowMasks::draw(cairo_t* cairo, EngineRoundRect area, EngineColor color, double blurRadius,
                     double spread) {
  // The canvas only translates and scales uniformly, so one factor maps
  // logical lengths to device pixels.
  double scale = 1, unused = 0;
  cairo_user_to_device_distance(cairo, &scale, &unused);
  double x = area.rect.x, y = area.rect.y;
  cairo_user_to_device(cairo, &x, &y);
  const auto shape = glowShape(area, scale, blurRadius, spread);
  if (!shape) return;
  const Mask& shadow = masks_.get(*shape, [&] { return makeMask(*shape); });
  cairo_save(cairo);
  // Position and mask are in device pixels already, so the matrix must not scale them again.
  cairo_identity_matrix(cairo);
  setSourceColor(cairo, color);
  cairo_mask_surface(cairo, shadow.surface.get(), std::round(x) - shadow.pixels.padding,
                     std::round(y) - shadow.pixels.padding);
  cairo_restore(cairo);
}

void GlowMasks::endFrame() { masks_.endFrame(); }

}  // namespace engine
