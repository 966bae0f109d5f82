#include "shape_masks_linux.h"

#include <cmath>

#include "cairo_color_linux.h"
#include "rounded_rect_linux.h"

namespace engine {

namespace {

// Enough for the shapes of every cap of a board; a mask of a cap is about a
// kilobyte.
constexpr size_t keptMasks = 128;
// Larger shapes (cards, panels, the board) are few and seldom repainted.
constexpr double largestSide = 256;
// Antialiased edges reach into the next pixel.
constexpr double edge = 1;

// Shapes are drawn to a quarter pixel, which the eye cannot tell from exact,
// so that the caps of a board share a few dozen masks.
double quarterPixels(double length) { return std::round(length * 4) / 4; }

}  // namespace

ShapeMasks::ShapeMasks() : masks_(keptMasks) {}

ShapeMasks::Mask ShapeMasks::makeMask(const Shape& shape) {
  const double reach = shape.lineWidth / 2 + edge;
  const int width = static_cast<int>(std::ceil(shape.offsetX + shape.width + reach));
  const int height = static_cast<int>(std::ceil(shape.offsetY + shape.height + reach));
  Mask mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  cairo_t* cairo = cairo_create(mask.get());
  roundedRectPath(cairo, {{shape.offsetX, shape.offsetY, shape.width, shape.height}, shape.radius});
  if (shape.lineWidth > 0) {
    cairo_set_line_width(cairo, shape.lineWidth);
    cairo_stroke(cairo);
  } else {
    cairo_fill(cairo);
  }
  cairo_destroy(cairo);
  cairo_surface_flush(mask.get());
  return mask;
}

bool ShapeMasks::draw(cairo_t* cairo, EngineRoundRect area, double lineWidth, EngineColor color) {
  // The canvas only translates and scales uniformly, so one factor maps
  // logical lengths to device pixels.
  double scale = 1, unused = 0;
  cairo_user_to_device_distance(cairo, &scale, &unused);
  // Each edge moves to its nearest quarter, which keeps it within the device
  // pixels that the exact shape reaches.
  double left = area.rect.x, top = area.rect.y;
  double right = left + area.rect.width, bottom = top + area.rect.height;
  cairo_user_to_device(cairo, &left, &top);
  cairo_user_to_device(cairo, &right, &bottom);
  const double x = quarterPixels(left), y = quarterPixels(top);
  const double width = quarterPixels(right) - x, height = quarterPixels(bottom) - y;
  if (width > largestSide || height > largestSide) return false;
  const double reach = lineWidth * scale / 2 + edge;
  const double maskLeft = std::floor(x - reach), maskTop = std::floor(y - reach);
  const Shape shape{width,        height,     area.radius * scale, lineWidth * scale,
                    x - maskLeft, y - maskTop};
  const Mask& mask = masks_.get(shape, [&] { return makeMask(shape); });
  cairo_save(cairo);
  cairo_identity_matrix(cairo);
  setSourceColor(cairo, color);
  cairo_mask_surface(cairo, mask.get(), maskLeft, maskTop);
  cairo_restore(cairo);
  return true;
}

void ShapeMasks::endFrame() { masks_.endFrame(); }

}  // namespace engine
