/*
 * Builds the outline from four quarter circles, or a plain rectangle when the radius is zero.
 */
#include "rounded_rect_linux.h"

#include <algorithm>
#include <numbers>

namespace engine {

void roundedRectPath(cairo_t* cairo, EngineRoundRect area) {
  const EngineRect& r = area.rect;
  // At most half the shorter side: radius 30 on a 100 x 20 area becomes 10.
  const double radius = std::clamp(area.radius, 0.0, std::min(r.width, r.height) / 2);
  if (radius <= 0) {
    cairo_rectangle(cairo, r.x, r.y, r.width, r.height);
    return;
  }
  constexpr double quarter = std::numbers::pi / 2;
  // Without this, cairo_arc would draw a line from the current point to the first corner.
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, r.x + r.width - radius, r.y + radius, radius, -quarter, 0);
  cairo_arc(cairo, r.x + r.width - radius, r.y + r.height - radius, radius, 0, quarter);
  cairo_arc(cairo, r.x + radius, r.y + r.height - radius, radius, quarter, 2 * quarter);
  cairo_arc(cairo, r.x + radius, r.y + radius, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cairo);
}

}  // namespace engine
