/*
 * Translates the toolkit's drawing calls into calls on an engine function table. The same class
 * draws directly or records: given a DisplayList, it uses that list's table and handle, so
 * painting code needs no second path. Each call is forwarded at once, and the canvas itself tracks
 * neither transform nor clip.
 */
#pragma once

#include "engine/module_abi.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/geometry.h"
#include "toolkit/painting/text_run.h"

namespace ui {

// Only pointers and references are needed here, so a declaration is enough.
class DisplayList;

// The engine's canvas for one frame, in the toolkit's types.
class Canvas {
 public:
  // Takes ownership of neither argument; both must stay alive as long as the canvas is used.
  Canvas(const EngineCanvasApi& api, EngineCanvas* canvas) : api_(api), canvas_(canvas) {}
  // Recording into list, with the last frame's list, if any, to repeat parts of.
  Canvas(DisplayList& list, const DisplayList* previous);

  // Null when the canvas was made straight from an engine table.
  DisplayList* recording() const { return recording_; }
  const DisplayList* previous() const { return previous_; }

  void save() { api_.save(canvas_); }
  void restore() { api_.restore(canvas_); }
  void translate(Offset by) { api_.translate(canvas_, by.x, by.y); }
  void scale(double factor) { api_.scale(canvas_, factor); }
  void clip(Rect area, double radius = 0) { api_.clip(canvas_, {toEngine(area), radius}); }
  void fill(Rect area, double radius, Color color) {
    api_.fill(canvas_, {toEngine(area), radius}, color.argb);
  }
  void stroke(Rect area, double radius, double width, Color color) {
    api_.stroke(canvas_, {toEngine(area), radius}, width, color.argb);
  }
  void fillGradient(Rect area, double radius, Offset from, Color fromColor, Offset to,
                    Color toColor) {
    api_.fill_gradient(canvas_, {toEngine(area), radius}, from.x, from.y, fromColor.argb, to.x,
                       to.y, toColor.argb);
  }
  void glow(Rect area, double radius, Color color, double blurRadius, double spread) {
    api_.glow(canvas_, {toEngine(area), radius}, color.argb, blurRadius, spread);
  }
  void text(const TextRun& run, Offset at) {
    // The spec is a local passed by address, so the receiver must copy whatever it keeps.
    EngineTextSpec spec = run.spec();
    api_.text(canvas_, &spec, at.x, at.y, run.style.color.argb);
  }

 private:
  static EngineRect toEngine(Rect r) { return {r.x, r.y, r.width, r.height}; }

  const EngineCanvasApi& api_;
  EngineCanvas* canvas_;
  DisplayList* recording_ = nullptr;
  const DisplayList* previous_ = nullptr;
};

}  // namespace ui
