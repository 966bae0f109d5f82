#pragma once

#include <vector>

#include "engine/module_abi.h"

namespace engine {

struct PixelRect {
  int left, top, right, bottom;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The whole device pixels that areas touch, inside width x height pixels:
// areas are in logical pixels, mapped by x * scale + offsetX (y alike).
// Areas that touch no pixel are left out.
std::vector<PixelRect> pixelRectsOf(const EngineRect* areas, int count, double scale,
                                    double offsetX, double offsetY, int width, int height);

}  // namespace engine
