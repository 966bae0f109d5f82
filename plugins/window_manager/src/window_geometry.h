#pragma once

#include "window_options.h"

namespace window_manager {

struct PixelSize {
  int width;
  int height;
  bool operator==(const PixelSize&) const = default;
};

struct PixelPoint {
  int x;
  int y;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
  int x;
  int y;
  int width;
  int height;
};

// Logical pixels (units of 96 DPI) at scale = DPI / 96, rounded to the nearest pixel.
PixelSize toPhysical(LogicalSize size, double scale);

// The outer size of a window whose client area is clientSize, with the frame
// and title bar taking frame around it.
PixelSize outerSize(LogicalSize clientSize, double scale, PixelSize frame);

// Where a window of size goes to sit in the middle of area. A window larger
// than the area keeps its top-left corner, and so its title bar, inside it.
PixelPoint centredIn(PixelRect area, PixelSize size);

}  // namespace window_manager
