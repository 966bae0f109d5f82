#pragma once

#include <cstdint>

namespace ui {

// Colours of one hue and chroma across all tones.
struct TonalPalette {
  double hue;
  double chroma;

  uint32_t tone(double tone) const;
};

}  // namespace ui
