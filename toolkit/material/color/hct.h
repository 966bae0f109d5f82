#pragma once

#include <cstdint>

namespace ui {

// A colour as CAM16 hue and chroma with CIE L* as tone.
struct Hct {
  double hue;  // degrees, [0, 360)
  double chroma;
  double tone;  // L*, 0..100

  static Hct fromArgb(uint32_t argb);
  // The sRGB colour of this tone and hue; where the chroma is out of the sRGB gamut,
  // the colour of this tone and hue with the highest chroma sRGB can show.
  uint32_t toArgb() const;
};

}  // namespace ui
