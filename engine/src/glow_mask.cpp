/*
 * Makes the blurred alpha image of a glow in two steps. glowShape rounds the logical geometry to
 * integers, so that nearly equal glows share one shape; makeGlowMask rasterises the grown shape
 * from a distance function, then blurs it in place. Both depend on blurPasses: the first divides
 * the blur radius by it, the second pads and loops by it.
 */
#include "glow_mask.h"

#include <algorithm>
#include <cmath>

#include "box_blur.h"

namespace engine {

namespace {

constexpr int blurPasses = 3;

// Signed distance from (x, y) to the outline of a rounded rectangle centred
// at the origin: negative inside.
double roundedRectDistance(double x, double y, double halfWidth, double halfHeight, double radius) {
  const double qx = std::abs(x) - (halfWidth - radius);
  const double qy = std::abs(y) - (halfHeight - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

}  // namespace

std::optional<GlowShape> glowShape(EngineRoundRect area, double scale, double blurRadius,
                                   double spread) {
  // Radius and spread keep quarter pixels: a radius of 6 at scale 1.25 is 7.5 pixels, stored as
  // 30. The box radius is at least 1, even without blur.
  const GlowShape shape{
      static_cast<int>(std::lround(area.rect.width * scale)),
      static_cast<int>(std::lround(area.rect.height * scale)),
      static_cast<int>(std::lround(area.radius * scale * 4)),
      static_cast<int>(std::lround(std::max(spread, 0.0) * scale * 4)),
      std::max(1, static_cast<int>(std::lround(blurRadius * scale / blurPasses)))};
  if (shape.width <= 0 || shape.height <= 0) return std::nullopt;
  return shape;
}

GlowMask makeGlowMask(const GlowShape& shape) {
  const double spread = shape.spread4 / 4.0;
  // Leaves room for the spread, boxRadius pixels per pass and one for the soft edge: spread4 6 and
  // boxRadius 2 give 2 + 6 + 1 = 9.
  const int padding = static_cast<int>(std::ceil(spread)) + blurPasses * shape.boxRadius + 1;
  GlowMask mask{shape.width + 2 * padding, shape.height + 2 * padding, 0, padding, {}};
  mask.stride = (mask.width + 3) & ~3;
  mask.alpha.assign(static_cast<size_t>(mask.stride) * mask.height, 0);
  const double halfWidth = shape.width / 2.0 + spread;
  const double halfHeight = shape.height / 2.0 + spread;
  // Square corners stay square under any spread, while round ones grow with it, up to half the
  // shorter side.
  const double radius = std::min(shape.radius4 > 0 ? shape.radius4 / 4.0 + spread : 0.0,
                                 std::min(halfWidth, halfHeight));
  // Coverage from the distance of each pixel's centre to the outline.
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const double distance = roundedRectDistance(
          x + 0.5 - mask.width / 2.0, y + 0.5 - mask.height / 2.0, halfWidth, halfHeight, radius);
      // A pixel centred on the outline is half covered and stored as 128.
      const double coverage = std::clamp(0.5 - distance, 0.0, 1.0);
      mask.alpha[y * mask.stride + x] = static_cast<uint8_t>(std::lround(coverage * 255));
    }
  }
  for (int pass = 0; pass < blurPasses; ++pass) {
    boxBlur(mask.alpha.data(), mask.width, mask.height, mask.stride, shape.boxRadius);
  }
  return mask;
}

}  // namespace engine
