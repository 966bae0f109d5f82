#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/module_abi.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/geometry.h"

namespace ui::testing {

// Uniform scale, then translation: view = translation + scale × local.
struct Transform {
  double scale = 1;
  Offset translation;

  Offset apply(Offset point) const { return translation + point * scale; }
  Rect apply(Rect r) const {
    Offset at = apply(r.topLeft());
    return {at.x, at.y, r.width * scale, r.height * scale};
  }
};

enum class OpKind { fill, stroke, gradient, glow, text, clip };

// One drawing call as the engine would get it, with its geometry also
// given in view coordinates.
struct PaintOp {
  OpKind kind = OpKind::fill;
  Rect rect;               // in view coordinates (text: the measured box)
  double radius = 0;       // in view coordinates
  Color color;             // fill, stroke, glow, text, gradient start
  Color endColor;          // gradient end
  Offset from, to;         // gradient end points, view coordinates
  double strokeWidth = 0;  // as passed (local)
  double blurRadius = 0;   // as passed (local)
  double spread = 0;       // as passed (local)
  EngineTextSpec spec{};   // text: as passed, but see text and family
  std::string text;
  std::string family;
  Transform transform;  // in force for the call
  Rect clip;            // in force for the call, view coordinates
};

// An engine canvas that records what is drawn, for tests that check what
// is drawn where instead of pixels.
class RecordingCanvas {
 public:
  RecordingCanvas();

  static const EngineCanvasApi& api();
  EngineCanvas* handle() { return reinterpret_cast<EngineCanvas*>(this); }
  void clear();

  const std::vector<PaintOp>& ops() const { return ops_; }
  std::vector<const PaintOp*> ofKind(OpKind kind) const;
  // The first text drawn with exactly this content, or null.
  const PaintOp* findText(std::string_view text) const;
  std::vector<std::string> texts() const;
  // The fills drawn in this colour.
  std::vector<const PaintOp*> fillsOf(Color color) const;
  // The only areas the frame said it changes; nothing when it repaints all.
  const std::optional<std::vector<Rect>>& damage() const { return damage_; }

 private:
  struct Layer {
    Transform transform;
    Rect clip;
  };
  static RecordingCanvas& of(EngineCanvas* canvas) {
    return *reinterpret_cast<RecordingCanvas*>(canvas);
  }
  PaintOp& record(OpKind kind, const EngineRoundRect& area);

  std::vector<PaintOp> ops_;
  std::optional<std::vector<Rect>> damage_;
  std::vector<Layer> stack_;
  Layer current_;
};

}  // namespace ui::testing
