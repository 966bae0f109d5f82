#pragma once

#include <optional>

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/geometry.h"

namespace ui {

struct Border {
  Color color{};
  double width = 1;
  friend bool operator==(const Border&, const Border&) = default;
};

// A straight gradient between two points of the box (see Alignment).
struct Gradient {
  Color from{};
  Color to{};
  Alignment begin = Alignment::topLeft;
  Alignment end = Alignment::bottomRight;
  friend bool operator==(const Gradient&, const Gradient&) = default;
};

// A soft shadow around the box, without offset.
struct Glow {
  Color color{};
  double blurRadius = 0;
  double spread = 0;
  friend bool operator==(const Glow&, const Glow&) = default;
};

// What a box draws behind its child: glow, then fill or gradient, then a
// border inside its edge.
struct BoxDecoration {
  std::optional<Color> color{};
  std::optional<Gradient> gradient{};
  std::optional<Border> border{};
  double radius = 0;
  std::optional<Glow> glow{};

  void paint(Canvas& canvas, Rect box) const;
  friend bool operator==(const BoxDecoration&, const BoxDecoration&) = default;
};

}  // namespace ui
