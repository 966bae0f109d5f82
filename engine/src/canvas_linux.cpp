#include "canvas_linux.h"

#include "cairo_color_linux.h"
#include "glow_masks_linux.h"
#include "rounded_rect_linux.h"
#include "text_layouts_linux.h"

namespace engine {

namespace {

void save(EngineCanvas* canvas) { cairo_save(canvas->cairo); }

void restore(EngineCanvas* canvas) { cairo_restore(canvas->cairo); }

void translate(EngineCanvas* canvas, double dx, double dy) {
  cairo_translate(canvas->cairo, dx, dy);
}

void scale(EngineCanvas* canvas, double factor) { cairo_scale(canvas->cairo, factor, factor); }

void clip(EngineCanvas* canvas, EngineRoundRect area) {
  roundedRectPath(canvas->cairo, area);
  cairo_clip(canvas->cairo);
}

void fill(EngineCanvas* canvas, EngineRoundRect area, EngineColor color) {
  roundedRectPath(canvas->cairo, area);
  setSourceColor(canvas->cairo, color);
  cairo_fill(canvas->cairo);
}

void stroke(EngineCanvas* canvas, EngineRoundRect area, double width, EngineColor color) {
  roundedRectPath(canvas->cairo, area);
  setSourceColor(canvas->cairo, color);
  cairo_set_line_width(canvas->cairo, width);
  cairo_stroke(canvas->cairo);
}

void fillGradient(EngineCanvas* canvas, EngineRoundRect area, double x0, double y0, EngineColor c0,
                  double x1, double y1, EngineColor c1) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (auto [offset, color] : {std::pair{0.0, c0}, std::pair{1.0, c1}}) {
    cairo_pattern_add_color_stop_rgba(gradient, offset, ((color >> 16) & 0xFF) / 255.0,
                                      ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                                      (color >> 24) / 255.0);
  }
  roundedRectPath(canvas->cairo, area);
  cairo_set_source(canvas->cairo, gradient);
  cairo_fill(canvas->cairo);
  cairo_pattern_destroy(gradient);
}

void glow(EngineCanvas* canvas, EngineRoundRect area, EngineColor color, double blurRadius,
          double spread) {
  canvas->glows->draw(canvas->cairo, area, color, blurRadius, spread);
}

void text(EngineCanvas* canvas, const EngineTextSpec* spec, double x, double y, EngineColor color) {
  canvas->text->draw(canvas->cairo, *spec, x, y, color);
}

// Every frame is painted whole for now.
void damage(EngineCanvas*, const EngineRect*, int) {}

constexpr EngineCanvasApi api{save,   restore,      translate, scale, clip,  fill,
                              stroke, fillGradient, glow,      text,  damage};

}  // namespace

const EngineCanvasApi& cairoCanvasApi() { return api; }

}  // namespace engine
