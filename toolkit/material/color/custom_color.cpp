/*
 * Reads four roles from a palette that keeps the colour's own chroma, where the scheme's accents
 * use fixed ones.
 */
#include "toolkit/material/color/custom_color.h"

#include "toolkit/material/color/hct.h"
#include "toolkit/material/color/tonal_palette.h"

namespace ui {

CustomColorGroup CustomColorGroup::fromColor(uint32_t color, Brightness brightness) {
  const Hct hct = Hct::fromArgb(color);
  const TonalPalette palette{hct.hue, hct.chroma};
  if (brightness == Brightness::dark) {
    // The order must match the fields: color, onColor, colorContainer, onColorContainer.
    return {palette.tone(80), palette.tone(20), palette.tone(30), palette.tone(90)};
  }
  return {palette.tone(40), palette.tone(100), palette.tone(90), palette.tone(10)};
}

}  // namespace ui
