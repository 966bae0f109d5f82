#include "glow_masks_linux.h"

#include <algorithm>
#include <cmath>

#include "box_blur.h"
#include "cairo_color_linux.h"
#include "rounded_rect_linux.h"

namespace engine {

namespace {

constexpr int blurPasses = 3;
constexpr size_t keptMasks = 64;

}  // namespace

GlowMasks::GlowMasks() : masks_(keptMasks) {}

GlowMasks::Mask GlowMasks::makeMask(const Key& key) {
  const auto [width, height, radius4, spread4, boxRadius] = key;
  const double spread = spread4 / 4.0;
  const int padding = static_cast<int>(std::ceil(spread)) + blurPasses * boxRadius + 1;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, width + 2 * padding, height + 2 * padding);
  cairo_t* cairo = cairo_create(surface);
  const double radius = radius4 > 0 ? radius4 / 4.0 + spread : 0;
  roundedRectPath(
      cairo,
      {{padding - spread, padding - spread, width + 2 * spread, height + 2 * spread}, radius});
  cairo_set_source_rgba(cairo, 0, 0, 0, 1);
  cairo_fill(cairo);
  cairo_destroy(cairo);
  cairo_surface_flush(surface);
  for (int pass = 0; pass < blurPasses; ++pass) {
    boxBlur(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
            boxRadius);
  }
  cairo_surface_mark_dirty(surface);
  return Mask{std::unique_ptr<cairo_surface_t, Destroy>(surface), padding};
}

void GlowMasks::draw(cairo_t* cairo, EngineRoundRect area, EngineColor color, double blurRadius,
                     double spread) {
  // The canvas only translates and scales uniformly, so one factor maps
  // logical lengths to device pixels.
  double scale = 1, unused = 0;
  cairo_user_to_device_distance(cairo, &scale, &unused);
  double x = area.rect.x, y = area.rect.y;
  cairo_user_to_device(cairo, &x, &y);
  const Key key{static_cast<int>(std::lround(area.rect.width * scale)),
                static_cast<int>(std::lround(area.rect.height * scale)),
                static_cast<int>(std::lround(area.radius * scale * 4)),
                static_cast<int>(std::lround(std::max(spread, 0.0) * scale * 4)),
                std::max(1, static_cast<int>(std::lround(blurRadius * scale / blurPasses)))};
  if (std::get<0>(key) <= 0 || std::get<1>(key) <= 0) return;
  const Mask& shadow = masks_.get(key, [&] { return makeMask(key); });
  cairo_save(cairo);
  cairo_identity_matrix(cairo);
  setSourceColor(cairo, color);
  cairo_mask_surface(cairo, shadow.surface.get(), std::round(x) - shadow.padding,
                     std::round(y) - shadow.padding);
  cairo_restore(cairo);
}

void GlowMasks::endFrame() { masks_.endFrame(); }

}  // namespace engine
