/*
 * Turns the engine's drawing calls into a list of PaintOp records. The functions in the api()
 * table cast the opaque canvas pointer back to its RecordingCanvas, and each drawing or clip call
 * goes through record(), which stamps the op with the transform and clip in force. Saving pushes
 * current_ on stack_ and restoring brings it back, so transform and clip travel together. The
 * queries hand out pointers into ops_, which hold only until the next recorded op or clear().
 */
#include "toolkit/testing/recording_canvas.h"

#include <algorithm>

#include "toolkit/testing/test_text_measurer.h"

namespace ui::testing {

namespace {

// Rectangles that do not meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 give
// left 20, right 10 and width max(0, -10) = 0.
Rect intersect(Rect a, Rect b) {
  double left = std::max(a.x, b.x);
  double top = std::max(a.y, b.y);
  double right = std::min(a.right(), b.right());
  double bottom = std::min(a.bottom(), b.bottom());
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

// Finite: an infinite edge would make the intersection's size NaN.
constexpr double far = 1e12;
const Rect everywhere{-far, -far, 2 * far, 2 * far};

}  // namespace

RecordingCanvas::RecordingCanvas() { clear(); }

// Drops the saved layers too, so a save left without its restore cannot shift what is recorded
// next.
void RecordingCanvas::clear() {
  ops_.clear();
  damage_.reset();
  stack_.clear();
  current_ = {{}, everywhere};
}

// The reference is good only until the next op is recorded, as ops_ may reallocate; callers fill
// in their fields at once.
PaintOp& RecordingCanvas::record(OpKind kind, const EngineRoundRect& area) {
  PaintOp& op = ops_.emplace_back();
  op.kind = kind;
  op.rect =
      current_.transform.apply(Rect{area.rect.x, area.rect.y, area.rect.width, area.rect.height});
  op.radius = area.radius * current_.transform.scale;
  op.transform = current_.transform;
  op.clip = current_.clip;
  return op;
}

const EngineCanvasApi& RecordingCanvas::api() {
  static const EngineCanvasApi table = {
      [](EngineCanvas* c) { of(c).stack_.push_back(of(c).current_); },
      [](EngineCanvas* c) {
        RecordingCanvas& self = of(c);
        // A restore without a save changes nothing; back() on an empty vector would be undefined.
        if (self.stack_.empty()) return;
        self.current_ = self.stack_.back();
        self.stack_.pop_back();
      },
      [](EngineCanvas* c, double dx, double dy) {
        Transform& t = of(c).current_.transform;
        // The move is in local units, so it is scaled first: at scale 2 and translation 10, a move
        // by 5 gives 10 + 5 × 2 = 20.
        t.translation = t.apply(Offset{dx, dy});
      },
      [](EngineCanvas* c, double factor) { of(c).current_.transform.scale *= factor; },
      [](EngineCanvas* c, EngineRoundRect area) {
        RecordingCanvas& self = of(c);
        // The op keeps the clip in force before this call; only later ops see the narrowed one.
        // That clip is a plain rectangle, so rounded corners show only in this op's radius.
        Rect clip = self.record(OpKind::clip, area).rect;
        self.current_.clip = intersect(self.current_.clip, clip);
      },
      [](EngineCanvas* c, EngineRoundRect area, EngineColor color) {
        of(c).record(OpKind::fill, area).color = color;
      },
      [](EngineCanvas* c, EngineRoundRect area, double width, EngineColor color) {
        PaintOp& op = of(c).record(OpKind::stroke, area);
        op.color = color;
        op.strokeWidth = width;
      },
      [](EngineCanvas* c, EngineRoundRect area, double x0, double y0, EngineColor c0, double x1,
         double y1, EngineColor c1) {
        RecordingCanvas& self = of(c);
        PaintOp& op = self.record(OpKind::gradient, area);
        op.color = c0;
        op.endColor = c1;
        op.from = self.current_.transform.apply(Offset{x0, y0});
        op.to = self.current_.transform.apply(Offset{x1, y1});
      },
      [](EngineCanvas* c, EngineRoundRect area, EngineColor color, double blur, double spread) {
        PaintOp& op = of(c).record(OpKind::glow, area);
        op.color = color;
        op.blurRadius = blur;
        op.spread = spread;
      },
      [](EngineCanvas* c, const EngineTextSpec* spec, double x, double y, EngineColor color) {
        EngineTextMetrics metrics{};
        measureTestText(*spec, metrics);
        // The box is measured in local units here, and record() scales it like any other area.
        PaintOp& op = of(c).record(OpKind::text, {{x, y, metrics.width, metrics.height}, 0});
        op.color = color;
        op.text = spec->text ? spec->text : "";
        op.family = spec->family ? spec->family : "";
        op.spec = *spec;
        // The caller's strings need not outlive the call, so the copied spec gives up its
        // pointers; op.text and op.family own the content.
        op.spec.text = nullptr;
        op.spec.family = nullptr;
      },
      [](EngineCanvas* c, const EngineRect* areas, int count) {
        // Starts a fresh list, so a second call replaces the first, and a count of 0 gives an
        // empty list, which is not the same as no damage at all.
        std::vector<Rect>& damage = of(c).damage_.emplace();
        for (int i = 0; i < count; ++i) {
          damage.push_back({areas[i].x, areas[i].y, areas[i].width, areas[i].height});
        }
      },
  };
  return table;
}

std::vector<const PaintOp*> RecordingCanvas::ofKind(OpKind kind) const {
  std::vector<const PaintOp*> found;
  for (const PaintOp& op : ops_) {
    if (op.kind == kind) found.push_back(&op);
  }
  return found;
}

const PaintOp* RecordingCanvas::findText(std::string_view text) const {
  for (const PaintOp& op : ops_) {
    if (op.kind == OpKind::text && op.text == text) return &op;
  }
  return nullptr;
}

std::vector<std::string> RecordingCanvas::texts() const {
  std::vector<std::string> found;
  for (const PaintOp* op : ofKind(OpKind::text)) found.push_back(op->text);
  return found;
}

std::vector<const PaintOp*> RecordingCanvas::fillsOf(Color color) const {
  std::vector<const PaintOp*> found;
  for (const PaintOp* op : ofKind(OpKind::fill)) {
    if (op->color == color) found.push_back(op);
  }
  return found;
}

}  // namespace ui::testing
