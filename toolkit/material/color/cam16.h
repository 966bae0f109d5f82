#pragma once

#include <cstdint>

#include "toolkit/material/color/srgb.h"

namespace ui {

// CAM16 under the viewing conditions the HCT colour space is defined for: D65 white,
// an adapting luminance of a mid-grey (L* 50) surface at 200/pi cd/m2, a mid-grey
// background and an average surround, without discounting the illuminant.
struct ViewingConditions {
  Vec3 rgbD;  // degree-of-adaptation factors per cone channel
  double fl;
  double n;
  double z;
  double nbb;
  double ncb;
  double nc;
  double c;
  double aw;

  static const ViewingConditions& standard();
};

// Post-adaptation cone responses (without the constant 0.1 offset, which cancels out).
Vec3 adaptedResponses(const Vec3& linearSrgb);
// The linear sRGB colour whose adapted cone responses are `responses`.
Vec3 linearFromAdaptedResponses(const Vec3& responses);

// Hue angle in radians, in (-pi, pi].
double cam16HueRadians(const Vec3& linearSrgb);

struct Cam16 {
  double hue;  // degrees, [0, 360)
  double chroma;

  static Cam16 fromArgb(uint32_t argb);
};

}  // namespace ui
