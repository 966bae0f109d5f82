#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "toolkit/material/color/custom_color.h"
#include "toolkit/material/color/harmonize.h"
#include "toolkit/material/color/hct.h"

namespace ui {
namespace {

double hueDistance(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

// CIE L* of an sRGB colour, straight from the sRGB and CIELAB definitions.
double cieLightness(uint32_t argb) {
  const auto linear = [argb](int shift) {
    const double c = ((argb >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double y = 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
  return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

// The design colour's hue turns toward the source's, the short way round the circle,
// by half the angle between them and never more than 15 degrees.
TEST(Harmonize, TurnsTheHueHalfwayTowardTheSourceAtMostFifteenDegrees) {
  const struct {
    double designHue, sourceHue, turn;
  } cases[] = {
      {146, 279, 15},  // far apart: the full 15, counter-clockwise
      {146, 166, 10},  // 20 apart: half of it
      {146, 136, -5},  // source clockwise of the design
      {350, 10, 10},   // the short way crosses 0
      {10, 330, -15},  // ... and back
      {200, 30, -15},  // nearly opposite: the shorter way is clockwise
  };
  for (const auto& c : cases) {
    const uint32_t design = Hct{c.designHue, 40, 60}.toArgb();
    const uint32_t source = Hct{c.sourceHue, 40, 50}.toArgb();
    const Hct before = Hct::fromArgb(design);
    const Hct after = Hct::fromArgb(harmonize(design, source));
    EXPECT_NEAR(hueDistance(after.hue, before.hue + c.turn), 0, 0.5)
        << c.designHue << " toward " << c.sourceHue << " gave " << after.hue;
    EXPECT_NEAR(after.chroma, before.chroma, 1.0) << c.designHue;
    EXPECT_NEAR(after.tone, before.tone, 0.5) << c.designHue;
  }
}

TEST(Harmonize, LeavesAColourOfTheSourcesHueAsItIs) {
  for (const uint32_t argb : {0xFF3D5AFEu, 0xFF4CAF50u, 0xFFBA1A1Au}) {
    EXPECT_EQ(harmonize(argb, argb), argb) << std::hex << argb;
  }
}

// Each role is the colour's hue at a fixed lightness: dark on light for the light
// theme, light on dark for the dark one.
TEST(CustomColorGroup, RolesAreTheColoursHueAtTheirTones) {
  const uint32_t green = 0xFF00B171;
  const double hue = Hct::fromArgb(green).hue;
  const struct {
    Brightness brightness;
    double color, onColor, container, onContainer;
  } cases[] = {{Brightness::light, 40, 100, 90, 10}, {Brightness::dark, 80, 20, 30, 90}};
  for (const auto& c : cases) {
    const CustomColorGroup group = CustomColorGroup::fromColor(green, c.brightness);
    const struct {
      uint32_t argb;
      double tone;
    } roles[] = {{group.color, c.color},
                 {group.onColor, c.onColor},
                 {group.colorContainer, c.container},
                 {group.onColorContainer, c.onContainer}};
    for (const auto& role : roles) {
      EXPECT_NEAR(cieLightness(role.argb), role.tone, 0.5) << std::hex << role.argb;
      if (role.tone < 100) {
        EXPECT_LT(hueDistance(Hct::fromArgb(role.argb).hue, hue), 2.5);
      }
    }
  }
}

}  // namespace
}  // namespace ui
