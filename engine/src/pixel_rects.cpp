/*
 * Scales and shifts each area, rounds it outwards to whole pixels and clips it to the surface.
 */
#include "pixel_rects.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<PixelRect> pixelRectsOf(const EngineRect* areas, int count, double scale,
                                    double offsetX, double offsetY, int width, int height) {
  std::vector<PixelRect> rects;
  for (int i = 0; i < count; ++i) {
    const EngineRect& area = areas[i];
    // Written as a negation so that a NaN size is skipped too.
    if (!(area.width > 0 && area.height > 0)) continue;
    const auto edge = [](double value, int limit, auto round) {
      // Clamped while still a double, since a value beyond int's range must not reach the cast.
      return static_cast<int>(std::clamp(round(value), 0.0, static_cast<double>(limit)));
    };
    const auto floor = [](double v) { return std::floor(v); };
    const auto ceil = [](double v) { return std::ceil(v); };
    // With scale 1.5 and no offset, x 10.3 and width 5 span 15.45 to 22.95, which gives pixels 15
    // to 23.
    const PixelRect rect{edge(area.x * scale + offsetX, width, floor),
                         edge(area.y * scale + offsetY, height, floor),
                         edge((area.x + area.width) * scale + offsetX, width, ceil),
                         edge((area.y + area.height) * scale + offsetY, height, ceil)};
    if (rect.right > rect.left && rect.bottom > rect.top) rects.push_back(rect);
  }
  return rects;
}

}  // namespace engine
