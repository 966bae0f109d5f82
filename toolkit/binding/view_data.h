#pragma once

#include "toolkit/material/color/brightness.h"
#include "toolkit/painting/geometry.h"

namespace ui {

class BuildContext;

// What the whole view shares: its size, pixel density and the platform's
// light or dark setting. Readers are built again when it changes.
struct ViewData {
  Size size;
  double devicePixelRatio = 1;
  Brightness platformBrightness = Brightness::light;

  static const ViewData& of(BuildContext& context);
  friend bool operator==(const ViewData&, const ViewData&) = default;
};

}  // namespace ui
