#include "toolkit/painting/decoration.h"

#include <algorithm>

namespace ui {

namespace {

Offset pointIn(Rect box, Alignment alignment) {
  return box.topLeft() + alignment.place(box.size(), {});
}

}  // namespace

void BoxDecoration::paint(Canvas& canvas, Rect box) const {
  if (glow) canvas.glow(box, radius, glow->color, glow->blurRadius, glow->spread);
  if (gradient) {
    canvas.fillGradient(box, radius, pointIn(box, gradient->begin), gradient->from,
                        pointIn(box, gradient->end), gradient->to);
  } else if (color) {
    canvas.fill(box, radius, *color);
  }
  if (border && border->width > 0) {
    // The stroke is centred on its path: inset by half its width so that the
    // border stays inside the box.
    double half = border->width / 2;
    Rect inner{box.x + half, box.y + half, box.width - border->width, box.height - border->width};
    canvas.stroke(inner, std::max(0.0, radius - half), border->width, border->color);
  }
}

}  // namespace ui
