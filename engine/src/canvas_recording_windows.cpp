#include "canvas_recording_windows.h"

#include <algorithm>

namespace engine {

namespace {

using Op = EngineCanvas::Op;

void add(EngineCanvas* canvas, EngineCanvas::Command command) {
  canvas->commands.push_back(command);
}

void save(EngineCanvas* canvas) { add(canvas, {Op::save, {}, {}, {}, {}}); }

void restore(EngineCanvas* canvas) { add(canvas, {Op::restore, {}, {}, {}, {}}); }

void translate(EngineCanvas* canvas, double dx, double dy) {
  add(canvas, {Op::translate, {}, {dx, dy}, {}, {}});
}

void scale(EngineCanvas* canvas, double factor) { add(canvas, {Op::scale, {}, {factor}, {}, {}}); }

void clip(EngineCanvas* canvas, EngineRoundRect area) { add(canvas, {Op::clip, area, {}, {}, {}}); }

void fill(EngineCanvas* canvas, EngineRoundRect area, EngineColor color) {
  canvas->drew = true;
  add(canvas, {Op::fill, area, {}, {color}, {}});
}

void stroke(EngineCanvas* canvas, EngineRoundRect area, double width, EngineColor color) {
  canvas->drew = true;
  add(canvas, {Op::stroke, area, {width}, {color}, {}});
}

void fillGradient(EngineCanvas* canvas, EngineRoundRect area, double x0, double y0, EngineColor c0,
                  double x1, double y1, EngineColor c1) {
  canvas->drew = true;
  add(canvas, {Op::gradient, area, {x0, y0, x1, y1}, {c0, c1}, {}});
}

void glow(EngineCanvas* canvas, EngineRoundRect area, EngineColor color, double blurRadius,
          double spread) {
  canvas->drew = true;
  add(canvas, {Op::glow, area, {blurRadius, spread}, {color}, {}});
}

void text(EngineCanvas* canvas, const EngineTextSpec* spec, double x, double y, EngineColor color) {
  canvas->drew = true;
  EngineTextSpec kept = *spec;
  kept.text = canvas->strings.emplace_back(spec->text ? spec->text : "").c_str();
  if (spec->family) kept.family = canvas->strings.emplace_back(spec->family).c_str();
  add(canvas, {Op::text, {}, {x, y}, {color}, kept});
}

void damage(EngineCanvas* canvas, const EngineRect* areas, int count) {
  if (canvas->drew) return;
  canvas->damage.emplace(areas, areas + std::max(count, 0));
}

constexpr EngineCanvasApi api{save,   restore,      translate, scale, clip,  fill,
                              stroke, fillGradient, glow,      text,  damage};

}  // namespace

const EngineCanvasApi& recordingCanvasApi() { return api; }

}  // namespace engine
