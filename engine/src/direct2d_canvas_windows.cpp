/*
 * Plays a recorded frame into a Direct2D target, drawing what meets one visible rectangle. The
 * current transform lives in the target, while saved transforms and pushed clips sit on two stacks
 * that last for one replay. Save notes the height of the clip stack and restore pops back to it,
 * so pushes and pops on the target stay paired. Fills and strokes share one solid brush. The
 * target, brush and helpers are borrowed and must stay alive throughout.
 */
#include "direct2d_canvas_windows.h"

#include <wrl/client.h>

#include <algorithm>
#include <vector>

#include "glow_masks_windows.h"
#include "text_bitmaps_windows.h"

namespace engine {

namespace {

using Microsoft::WRL::ComPtr;
using Op = EngineCanvas::Op;

D2D1_COLOR_F colorOf(EngineColor color) {
  return D2D1::ColorF(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f,
                      (color & 0xFF) / 255.0f, (color >> 24) / 255.0f);
}

D2D1_POINT_2F pointOf(double x, double y) {
  return D2D1::Point2F(static_cast<float>(x), static_cast<float>(y));
}

// Corners larger than half the shorter side would overlap; they are kept
// to that, as on Linux.
D2D1_ROUNDED_RECT roundedOf(const EngineRoundRect& area) {
  const EngineRect& r = area.rect;
  const auto radius =
      static_cast<float>(std::clamp(area.radius, 0.0, std::min(r.width, r.height) / 2));
  return D2D1::RoundedRect(
      D2D1::RectF(static_cast<float>(r.x), static_cast<float>(r.y),
                  static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height)),
      radius, radius);
}

// The replay's save and clip stacks.
class Replay {
 public:
  explicit Replay(const Direct2DCanvas& canvas) : canvas_(canvas) {}
  // A frame may end with clips still in force, and Direct2D needs each push matched by a pop
  // before drawing ends.
  ~Replay() { popClipsTo(0); }

  void run(const EngineCanvas::Command& command);

 private:
  struct Saved {
    D2D1_MATRIX_3X2_F transform;
    // Height of clips_ at the save; clips above it belong to the saved section.
    size_t clipCount;
  };
  // An axis-aligned clip when layer is null.
  struct Clip {
    // Holds a reference for as long as the layer is pushed, and tells popClipsTo which kind of pop
    // is due.
    ComPtr<ID2D1Layer> layer;
  };

  void clip(const EngineRoundRect& area);
  void popClipsTo(size_t count);
  void multiply(const D2D1::Matrix3x2F& by);

  const Direct2DCanvas& canvas_;
  std::vector<Saved> saved_;
  std::vector<Clip> clips_;
};

void Replay::multiply(const D2D1::Matrix3x2F& by) {
  D2D1_MATRIX_3X2_F transform;
  canvas_.target->GetTransform(&transform);
  // Direct2D multiplies row vectors, so the left matrix acts first, in current coordinates. After
  // scale 2, a translate by 5 takes x = 1 to (1 + 5) * 2 = 12, the same place the recording
  // computes for the bounds. Swapping the factors would give 7.
  canvas_.target->SetTransform(by * *D2D1::Matrix3x2F::ReinterpretBaseType(&transform));
}

// Rounded clips are a rectangle clip refined by a layer: Wine's Direct2D
// ignores layers, and there the rectangle still holds.
void Replay::clip(const EngineRoundRect& area) {
  const D2D1_ROUNDED_RECT rounded = roundedOf(area);
  canvas_.target->PushAxisAlignedClip(rounded.rect, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
  clips_.push_back({});
  if (rounded.radiusX <= 0) return;
  ComPtr<ID2D1RoundedRectangleGeometry> geometry;
  ComPtr<ID2D1Layer> layer;
  if (FAILED(canvas_.factory->CreateRoundedRectangleGeometry(rounded, &geometry)) ||
      FAILED(canvas_.target->CreateLayer(nullptr, &layer))) {
    // The rectangle clip is already pushed and counted, so it stays in force with square corners
    // and is popped as usual.
    return;
  }
  canvas_.target->PushLayer(D2D1::LayerParameters(D2D1::InfiniteRect(), geometry.Get()),
                            layer.Get());
  // A rounded clip thus takes two entries, and the layer comes off before its rectangle.
  clips_.push_back({layer});
}

void Replay::popClipsTo(size_t count) {
  // Direct2D wants clips and layers popped in the reverse order of their pushes, each with its own
  // call.
  while (clips_.size() > count) {
    if (clips_.back().layer) {
      canvas_.target->PopLayer();
    } else {
      canvas_.target->PopAxisAlignedClip();
    }
    clips_.pop_back();
  }
}

void Replay::run(const EngineCanvas::Command& command) {
  ID2D1RenderTarget* target = canvas_.target;
  ID2D1SolidColorBrush* brush = canvas_.brush;
  // What the numbers mean depends on the op: an offset for translate, a single factor for scale, a
  // line width for stroke.
  const double* v = command.values;
  switch (command.op) {
    case Op::save: {
      D2D1_MATRIX_3X2_F transform;
      target->GetTransform(&transform);
      saved_.push_back({transform, clips_.size()});
      break;
    }
    case Op::restore:
      if (saved_.empty()) break;
      popClipsTo(saved_.back().clipCount);
      target->SetTransform(saved_.back().transform);
      saved_.pop_back();
      break;
    case Op::translate:
      multiply(D2D1::Matrix3x2F::Translation(static_cast<float>(v[0]), static_cast<float>(v[1])));
      break;
    case Op::scale:
      multiply(D2D1::Matrix3x2F::Scale(static_cast<float>(v[0]), static_cast<float>(v[0])));
      break;
    case Op::clip:
      clip(command.area);
      break;
    case Op::fill: {
      // The brush still has the color of the last command that used it, so it is set before each
      // use.
      brush->SetColor(colorOf(command.colors[0]));
      const D2D1_ROUNDED_RECT rounded = roundedOf(command.area);
      if (rounded.radiusX > 0) {
        target->FillRoundedRectangle(rounded, brush);
      } else {
        target->FillRectangle(rounded.rect, brush);
      }
      break;
    }
    case Op::stroke: {
      brush->SetColor(colorOf(command.colors[0]));
      const D2D1_ROUNDED_RECT rounded = roundedOf(command.area);
      const auto width = static_cast<float>(v[0]);
      if (rounded.radiusX > 0) {
        // Direct2D centers the line on the outline, which is why the recorded bounds allow for
        // half the width on each side.
        target->DrawRoundedRectangle(rounded, brush, width);
      } else {
        target->DrawRectangle(rounded.rect, brush, width);
      }
      break;
    }
    case Op::gradient: {
      const D2D1_GRADIENT_STOP stops[] = {{0, colorOf(command.colors[0])},
                                          {1, colorOf(command.colors[1])}};
      ComPtr<ID2D1GradientStopCollection> collection;
      ComPtr<ID2D1LinearGradientBrush> gradient;
      // If either object cannot be created, the gradient is skipped and the replay goes on. The
      // end points share the area's coordinates, and beyond them the end colors continue.
      if (SUCCEEDED(target->CreateGradientStopCollection(stops, 2, &collection)) &&
          SUCCEEDED(target->CreateLinearGradientBrush(
              D2D1::LinearGradientBrushProperties(pointOf(v[0], v[1]), pointOf(v[2], v[3])),
              collection.Get(), &gradient))) {
        target->FillRoundedRectangle(roundedOf(command.area), gradient.Get());
      }
      break;
    }
    case Op::glow:
      canvas_.glows->draw(target, command.area, command.colors[0], v[0], v[1]);
      break;
    case Op::text:
      // The text and family pointers lead into the frame's own strings, so the recording must
      // still exist here.
      canvas_.text->draw(target, command.text, v[0], v[1], command.colors[0]);
      break;
  }
}

}  // namespace

// Can run once for each changed rectangle, since the frame is left as it was. It sets no clip for
// visible itself, so a drawing that only partly meets it is still drawn whole.
void replay(const EngineCanvas& frame, const Direct2DCanvas& canvas, const EngineRect& visible) {
  Replay replaying(canvas);
  for (const EngineCanvas::Command& command : frame.commands) {
    // Relies on fill being the first drawing in Op. The other commands carry empty bounds and must
    // run regardless, because later drawings depend on the transform and clips they set.
    const bool drawing = command.op >= Op::fill;
    if (!drawing || intersects(command.bounds, visible)) replaying.run(command);
  }
}

}  // namespace engine
