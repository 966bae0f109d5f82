/*
 * Derives a whole colour scheme from one seed colour. Only the seed's hue counts: five palettes
 * with fixed chroma are built on it, and the error palette ignores the seed altogether. The roles
 * are then read as tones of these palettes, most of them chosen by brightness.
 */
#include "toolkit/material/color/color_scheme.h"

#include <cmath>

#include "toolkit/material/color/hct.h"
#include "toolkit/material/color/tonal_palette.h"

namespace ui {

ColorScheme ColorScheme::fromSeed(uint32_t seedColor, Brightness brightness) {
  const double hue = Hct::fromArgb(seedColor).hue;
  const TonalPalette primary{hue, 36.0};
  const TonalPalette secondary{hue, 16.0};
  // The hue wraps around: a seed hue of 330 gives 390, which becomes 30.
  const TonalPalette tertiary{std::fmod(hue + 60.0, 360.0), 24.0};
  const TonalPalette neutral{hue, 6.0};
  const TonalPalette neutralVariant{hue, 8.0};
  const TonalPalette error{25.0, 84.0};
  const bool dark = brightness == Brightness::dark;
  // Each role's tone in light and in dark.
  const auto pick = [dark](const TonalPalette& palette, double lightTone, double darkTone) {
    return palette.tone(dark ? darkTone : lightTone);
  };

  ColorScheme scheme{};
  scheme.brightness = brightness;
  // A role and its on role lie far apart in tone to keep text readable: 40 against 100 in light,
  // 80 against 20 in dark.
  scheme.primary = pick(primary, 40, 80);
  scheme.onPrimary = pick(primary, 100, 20);
  scheme.primaryContainer = pick(primary, 90, 30);
  scheme.onPrimaryContainer = pick(primary, 30, 90);
  scheme.secondary = pick(secondary, 40, 80);
  scheme.onSecondary = pick(secondary, 100, 20);
  scheme.secondaryContainer = pick(secondary, 90, 30);
  scheme.onSecondaryContainer = pick(secondary, 30, 90);
  scheme.tertiary = pick(tertiary, 40, 80);
  scheme.onTertiary = pick(tertiary, 100, 20);
  scheme.tertiaryContainer = pick(tertiary, 90, 30);
  scheme.onTertiaryContainer = pick(tertiary, 30, 90);
  scheme.error = pick(error, 40, 80);
  scheme.onError = pick(error, 100, 20);
  scheme.errorContainer = pick(error, 90, 30);
  scheme.onErrorContainer = pick(error, 30, 90);
  scheme.surface = pick(neutral, 98, 6);
  scheme.onSurface = pick(neutral, 10, 90);
  scheme.onSurfaceVariant = pick(neutralVariant, 30, 80);
  // From lowest to highest the containers darken in light, from 100 to 90, and brighten in dark,
  // from 4 to 22.
  scheme.surfaceContainerLowest = pick(neutral, 100, 4);
  scheme.surfaceContainerLow = pick(neutral, 96, 10);
  scheme.surfaceContainer = pick(neutral, 94, 12);
  scheme.surfaceContainerHigh = pick(neutral, 92, 17);
  scheme.surfaceContainerHighest = pick(neutral, 90, 22);
  scheme.outline = pick(neutralVariant, 50, 60);
  scheme.outlineVariant = pick(neutralVariant, 80, 30);
  scheme.inverseSurface = pick(neutral, 20, 90);
  // Swaps the two tones of primary, to stand out on the inverse surface.
  scheme.inversePrimary = pick(primary, 80, 40);
  // Tone 0 serves both brightnesses, so there is nothing to pick.
  scheme.shadow = neutral.tone(0);
  scheme.scrim = neutral.tone(0);
  // Has to come after primary is set.
  scheme.surfaceTint = scheme.primary;
  return scheme;
}

}  // namespace ui
