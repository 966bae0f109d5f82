#include "toolkit/material/color/hct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

double hueDistance(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

TEST(Hct, EverySrgbColourSurvivesTheRoundTrip) {
  for (const uint32_t argb : {0xFF000000u, 0xFFFFFFFFu, 0xFF808080u, 0xFF010203u, 0xFFFEFDFCu,
                              0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu,
                              0xFFFF00FFu, 0xFF3D5AFEu, 0xFFBA1A1Au, 0xFF123456u, 0xFF7F3F1Fu}) {
    const Hct hct = Hct::fromArgb(argb);
    EXPECT_EQ(hct.toArgb(), argb) << std::hex << argb << " hue " << hct.hue << " chroma "
                                  << hct.chroma << " tone " << hct.tone;
  }
}

TEST(Hct, ToneIsCieLightness) {
  EXPECT_NEAR(Hct::fromArgb(0xFF000000u).tone, 0.0, 1e-9);
  EXPECT_NEAR(Hct::fromArgb(0xFFFFFFFFu).tone, 100.0, 1e-9);
  EXPECT_NEAR(Hct::fromArgb(0xFF808080u).tone, 53.585, 1e-3);
}

// Chroma beyond what sRGB can show: the colour keeps tone and hue and lies on the
// gamut's surface.
TEST(Hct, OutOfGamutChromaGivesTheMostChromaticColourOfThatToneAndHue) {
  for (const double hue : {0.0, 25.0, 90.0, 142.0, 200.0, 279.15, 330.0}) {
    for (const double tone : {10.0, 40.0, 70.0, 95.0}) {
      const uint32_t argb = Hct{hue, 200.0, tone}.toArgb();
      const Hct result = Hct::fromArgb(argb);
      const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
      const bool onSurface = r == 0 || g == 0 || b == 0 || r == 255 || g == 255 || b == 255;
      EXPECT_TRUE(onSurface) << std::hex << argb;
      EXPECT_NEAR(result.tone, tone, 0.5) << hue << " " << tone;
      // Rounding to 8 bits moves the hue of the palest colours by a few degrees.
      EXPECT_LT(hueDistance(result.hue, hue), 4.0) << hue << " " << tone;
      // Slightly less chroma than the maximum is still shown exactly.
      EXPECT_NEAR(Hct::fromArgb(Hct{hue, result.chroma - 2.0, tone}.toArgb()).chroma,
                  result.chroma - 2.0, 0.6)
          << hue << " " << tone;
    }
  }
}

}  // namespace
}  // namespace ui
