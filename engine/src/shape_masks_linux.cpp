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

// The 16-bit premultiplied channels that Cairo makes of a colour.
pixman_color_t premultiplied(EngineColor color) {
  const double alpha = (color >> 24) / 255.0;
  auto channel = [](double value) { return static_cast<uint16_t>(value * (65536.0 - 1e-5)); };
  return {channel(((color >> 16) & 0xFF) / 255.0 * alpha),
          channel(((color >> 8) & 0xFF) / 255.0 * alpha), channel((color & 0xFF) / 255.0 * alpha),
          channel(alpha)};
}

}  // namespace

// Cairo spends most of a small mask's drawing on its own bookkeeping: with
// no clip in force, the mask goes onto the target's pixels through pixman,
// as Cairo composites it. left, top: in the target's device space.
void ShapeMasks::composite(cairo_surface_t* target, const Mask& mask, double left, double top,
                           EngineColor color) {
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  const int x = static_cast<int>(left + offsetX), y = static_cast<int>(top + offsetY);
  const int width = cairo_image_surface_get_width(mask.surface.get());
  const int height = cairo_image_surface_get_height(mask.surface.get());
  cairo_surface_flush(target);
  const PixmanImage pixels(
      pixman_image_create_bits(PIXMAN_x8r8g8b8, cairo_image_surface_get_width(target),
                               cairo_image_surface_get_height(target),
                               reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target)),
                               cairo_image_surface_get_stride(target)),
      pixman_image_unref);
  const pixman_color_t tint = premultiplied(color);
  const PixmanImage source(pixman_image_create_solid_fill(&tint), pixman_image_unref);
  pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.image.get(), pixels.get(), 0, 0, 0, 0,
                           x, y, width, height);
  cairo_surface_mark_dirty_rectangle(target, x, y, width, height);
}

ShapeMasks::ShapeMasks() : masks_(keptMasks) {}

ShapeMasks::Mask ShapeMasks::makeMask(const Shape& shape) {
  const double reach = shape.lineWidth / 2 + edge;
  const int width = static_cast<int>(std::ceil(shape.offsetX + shape.width + reach));
  const int height = static_cast<int>(std::ceil(shape.offsetY + shape.height + reach));
  CairoSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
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
  PixmanImage image(pixman_image_create_bits(
                        PIXMAN_a8, width, height,
                        reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(mask.get())),
                        cairo_image_surface_get_stride(mask.get())),
                    pixman_image_unref);
  return {std::move(mask), std::move(image)};
}

bool ShapeMasks::draw(cairo_t* cairo, EngineRoundRect area, double lineWidth, EngineColor color,
                      bool clipped) {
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
  cairo_surface_t* target = cairo_get_target(cairo);
  if (!clipped && cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE &&
      cairo_image_surface_get_format(target) == CAIRO_FORMAT_RGB24) {
    composite(target, mask, maskLeft, maskTop, color);
    return true;
  }
  cairo_save(cairo);
  cairo_identity_matrix(cairo);
  setSourceColor(cairo, color);
  cairo_mask_surface(cairo, mask.surface.get(), maskLeft, maskTop);
  cairo_restore(cairo);
  return true;
}

void ShapeMasks::endFrame() { masks_.endFrame(); }

}  // namespace engine
