/*
 * Turns logical sizes into physical pixels and works out outer sizes and centred positions, using
 * only its arguments.
 */
#include "window_geometry.h"

#include <algorithm>
#include <cmath>

namespace window_manager {

PixelSize toPhysical(LogicalSize size, double scale) {
  // Rounding, not cutting, keeps a product just below a whole number from losing a pixel.
  return {static_cast<int>(std::lround(size.width * scale)),
          static_cast<int>(std::lround(size.height * scale))};
}

PixelSize outerSize(LogicalSize clientSize, double scale, PixelSize frame) {
  const PixelSize client = toPhysical(clientSize, scale);
  return {client.width + frame.width, client.height + frame.height};
}

PixelPoint centredIn(PixelRect area, PixelSize size) {
  // A negative gap becomes 0, which pins an oversized window to the area's left or top edge.
  return {area.x + std::max(0, (area.width - size.width) / 2),
          area.y + std::max(0, (area.height - size.height) / 2)};
}

}  // namespace window_manager
