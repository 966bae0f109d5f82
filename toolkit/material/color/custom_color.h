#pragma once

#include <cstdint>

#include "toolkit/material/color/brightness.h"

namespace ui {

// The roles of a colour that an app adds to its scheme (success, warning, ...), made
// the way the scheme makes its accent roles.
struct CustomColorGroup {
  uint32_t color;
  uint32_t onColor;
  uint32_t colorContainer;
  uint32_t onColorContainer;

  // The roles from the tonal palette of color's hue and chroma.
  static CustomColorGroup fromColor(uint32_t color, Brightness brightness);

  friend bool operator==(const CustomColorGroup&, const CustomColorGroup&) = default;
};

}  // namespace ui
