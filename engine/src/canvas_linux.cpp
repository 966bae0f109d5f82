#include "canvas_linux.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "cairo_color_linux.h"
#include "glow_masks_linux.h"
#include "rounded_rect_linux.h"
#include "shape_masks_linux.h"
#include "text_layouts_linux.h"

namespace engine {

namespace {

// Cairo rasterises a stroke a hair differently within a few pixels of a
// surface's edge: scratch surfaces that reach this far past their areas keep
// the damaged pixels exactly as a whole frame paints them.
constexpr int scratchMargin = 4;

// The first drawing of a frame that declared no damage repaints it all.
void begin(EngineCanvas* canvas) {
  if (std::exchange(canvas->painted, true)) return;
  cairo_t* cairo = canvas->targets.front();
  cairo_save(cairo);
  cairo_identity_matrix(cairo);
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_paint(cairo);
  cairo_restore(cairo);
}

// Each area gets a fresh, black scratch surface around it in surface
// coordinates, which finishFrame copies back; every other pixel keeps the
// last frame. Too late once drawing started.
void damage(EngineCanvas* canvas, const EngineRect* areas, int count) {
  if (std::exchange(canvas->painted, true)) return;
  cairo_matrix_t transform;
  cairo_get_matrix(canvas->targets.front(), &transform);
  canvas->targets.clear();
  for (const PixelRect& r : canvas->damage.emplace(pixelRectsOf(
           areas, count, canvas->devicePixelRatio, 0, 0, canvas->width, canvas->height))) {
    const PixelRect& area = canvas->scratchAreas.emplace_back(
        PixelRect{std::max(r.left - scratchMargin, 0), std::max(r.top - scratchMargin, 0),
                  std::min(r.right + scratchMargin, canvas->width),
                  std::min(r.bottom + scratchMargin, canvas->height)});
    cairo_surface_t* scratch = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, area.right - area.left, area.bottom - area.top);
    cairo_surface_set_device_offset(scratch, -area.left, -area.top);
    cairo_t* cairo = cairo_create(scratch);
    cairo_surface_destroy(scratch);  // the context keeps it
    cairo_set_matrix(cairo, &transform);
    canvas->targets.push_back(cairo);
  }
}

// Draws into each target that a drawing can reach: it stays within area
// grown by margin logical pixels and then by slack device pixels. A damaged
// frame's drawing mostly meets just one of its scratch targets. draw gets
// the target and the device pixels it holds, none for the whole surface.
template <class Draw>
void drawWithin(EngineCanvas* canvas, const EngineRect& area, double margin, double slack,
                const Draw& draw) {
  begin(canvas);
  if (!canvas->damage) {
    for (cairo_t* cairo : canvas->targets) draw(cairo, nullptr);
    return;
  }
  // Device coordinates of the whole surface: scratch targets share its
  // transform and keep their place in their device offset.
  double left = area.x - margin, top = area.y - margin;
  double right = area.x + area.width + margin, bottom = area.y + area.height + margin;
  cairo_user_to_device(canvas->targets.front(), &left, &top);
  cairo_user_to_device(canvas->targets.front(), &right, &bottom);
  for (size_t i = 0; i < canvas->targets.size(); ++i) {
    const PixelRect& scratch = canvas->scratchAreas[i];
    if (right + slack > scratch.left && left - slack < scratch.right &&
        bottom + slack > scratch.top && top - slack < scratch.bottom) {
      draw(canvas->targets[i], &scratch);
    }
  }
}

// Antialiased edges reach into the next pixel.
constexpr double edge = 1;

// Whether every pixel of scratch, with its antialiased edge, lies inside
// area's rectangle shrunk by insetX logical pixels on its left and right
// and insetY on its top and bottom.
bool within(cairo_t* cairo, const EngineRect& area, double insetX, double insetY,
            const PixelRect& scratch) {
  double left = area.x + insetX, top = area.y + insetY;
  double right = area.x + area.width - insetX, bottom = area.y + area.height - insetY;
  cairo_user_to_device(cairo, &left, &top);
  cairo_user_to_device(cairo, &right, &bottom);
  return scratch.left >= left + edge && scratch.right <= right - edge &&
         scratch.top >= top + edge && scratch.bottom <= bottom - edge;
}

// The same for the cross that a rounded rectangle keeps clear of its
// corners: shrunk by along on two opposite sides and by across on the
// other two.
bool withinCross(cairo_t* cairo, const EngineRect& area, double along, double across,
                 const PixelRect& scratch) {
  return within(cairo, area, along, across, scratch) || within(cairo, area, across, along, scratch);
}

double clampedRadius(const EngineRoundRect& area) {
  return std::clamp(area.radius, 0.0, std::min(area.rect.width, area.rect.height) / 2);
}

void save(EngineCanvas* canvas) {
  for (cairo_t* cairo : canvas->targets) cairo_save(cairo);
  canvas->savedClips.push_back(canvas->clips);
}

void restore(EngineCanvas* canvas) {
  for (cairo_t* cairo : canvas->targets) cairo_restore(cairo);
  if (canvas->savedClips.empty()) return;
  canvas->clips = canvas->savedClips.back();
  canvas->savedClips.pop_back();
}

void translate(EngineCanvas* canvas, double dx, double dy) {
  for (cairo_t* cairo : canvas->targets) cairo_translate(cairo, dx, dy);
}

void scale(EngineCanvas* canvas, double factor) {
  for (cairo_t* cairo : canvas->targets) cairo_scale(cairo, factor, factor);
}

void clip(EngineCanvas* canvas, EngineRoundRect area) {
  for (cairo_t* cairo : canvas->targets) {
    roundedRectPath(cairo, area);
    cairo_clip(cairo);
  }
  ++canvas->clips;
}

void fill(EngineCanvas* canvas, EngineRoundRect area, EngineColor color) {
  drawWithin(canvas, area.rect, 0, edge, [&](cairo_t* cairo, const PixelRect* scratch) {
    // A scratch area that a large card or panel covers whole is filled as a
    // box, which costs Cairo far less than a path with arcs.
    if (scratch && withinCross(cairo, area.rect, 0, clampedRadius(area), *scratch)) {
      cairo_rectangle(cairo, area.rect.x, area.rect.y, area.rect.width, area.rect.height);
    } else if (clampedRadius(area) > 0 &&
               canvas->shapes->draw(cairo, area, 0, color, canvas->clips > 0)) {
      return;
    } else {
      roundedRectPath(cairo, area);
    }
    setSourceColor(cairo, color);
    cairo_fill(cairo);
  });
}

void stroke(EngineCanvas* canvas, EngineRoundRect area, double width, EngineColor color) {
  drawWithin(canvas, area.rect, width / 2, edge, [&](cairo_t* cairo, const PixelRect* scratch) {
    // Inside a large outline, clear of its edges, there is nothing to stroke.
    if (scratch &&
        withinCross(cairo, area.rect, width / 2, clampedRadius(area) + width / 2, *scratch)) {
      return;
    }
    if (canvas->shapes->draw(cairo, area, width, color, canvas->clips > 0)) return;
    roundedRectPath(cairo, area);
    setSourceColor(cairo, color);
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
  });
}

void fillGradient(EngineCanvas* canvas, EngineRoundRect area, double x0, double y0, EngineColor c0,
                  double x1, double y1, EngineColor c1) {
  begin(canvas);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (auto [offset, color] : {std::pair{0.0, c0}, std::pair{1.0, c1}}) {
    cairo_pattern_add_color_stop_rgba(gradient, offset, ((color >> 16) & 0xFF) / 255.0,
                                      ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                                      (color >> 24) / 255.0);
  }
  drawWithin(canvas, area.rect, 0, edge, [&](cairo_t* cairo, const PixelRect*) {
    roundedRectPath(cairo, area);
    cairo_set_source(cairo, gradient);
    cairo_fill(cairo);
  });
  cairo_pattern_destroy(gradient);
}

// A glow's mask is its shape grown by spread and blur, placed on a whole
// pixel, with a few pixels of rounding.
constexpr double glowSlack = 8;

void glow(EngineCanvas* canvas, EngineRoundRect area, EngineColor color, double blurRadius,
          double spread) {
  drawWithin(canvas, area.rect, std::max(spread, 0.0) + blurRadius, glowSlack,
             [&](cairo_t* cairo, const PixelRect*) {
               canvas->glows->draw(cairo, area, color, blurRadius, spread);
             });
}

// Text inks within a quarter of its size around its box, which spans the
// wrap width when it has one.
void text(EngineCanvas* canvas, const EngineTextSpec* spec, double x, double y, EngineColor color) {
  const EngineTextMetrics metrics = canvas->text->measure(*spec);
  drawWithin(canvas, {x, y, std::max(metrics.width, spec->max_width), metrics.height},
             spec->size / 4, edge, [&](cairo_t* cairo, const PixelRect*) {
               canvas->text->draw(cairo, *spec, x, y, color);
             });
}

constexpr EngineCanvasApi api{save,   restore,      translate, scale, clip,  fill,
                              stroke, fillGradient, glow,      text,  damage};

}  // namespace

const EngineCanvasApi& cairoCanvasApi() { return api; }

void finishFrame(EngineCanvas& canvas, unsigned char* pixels, int stride) {
  if (!canvas.damage) return;
  for (size_t i = 0; i < canvas.damage->size(); ++i) {
    const PixelRect& r = (*canvas.damage)[i];
    cairo_surface_t* scratch = cairo_get_target(canvas.targets[i]);
    cairo_surface_flush(scratch);
    double left = 0, top = 0;
    cairo_surface_get_device_offset(scratch, &left, &top);
    const unsigned char* data = cairo_image_surface_get_data(scratch);
    const int scratchStride = cairo_image_surface_get_stride(scratch);
    for (int y = r.top; y < r.bottom; ++y) {
      std::memcpy(pixels + y * stride + r.left * 4,
                  data + (y + static_cast<int>(top)) * scratchStride +
                      (r.left + static_cast<int>(left)) * 4,
                  static_cast<size_t>(r.right - r.left) * 4);
    }
    cairo_destroy(canvas.targets[i]);
  }
}

}  // namespace engine
