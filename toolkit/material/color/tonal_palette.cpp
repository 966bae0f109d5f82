/*
 * Solves each tone afresh through Hct, keeping no cache.
 */
#include "toolkit/material/color/tonal_palette.h"

#include "toolkit/material/color/hct.h"

namespace ui {

uint32_t TonalPalette::tone(double tone) const { return Hct{hue, chroma, tone}.toArgb(); }

}  // namespace ui
