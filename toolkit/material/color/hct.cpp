#include "toolkit/material/color/hct.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "toolkit/material/color/cam16.h"
#include "toolkit/material/color/srgb.h"

namespace ui {
namespace {

// Angle from `from` to `to`, in (-pi, pi].
double signedAngle(double from, double to) {
  double delta = std::fmod(to - from, 2.0 * std::numbers::pi);
  if (delta > std::numbers::pi) delta -= 2.0 * std::numbers::pi;
  if (delta <= -std::numbers::pi) delta += 2.0 * std::numbers::pi;
  return delta;
}

// The linear sRGB colour with CAM16 hue `hueRadians`, chroma `chroma` and lightness J.
Vec3 linearFromCam16(double hueRadians, double chroma, double j) {
  const ViewingConditions& vc = ViewingConditions::standard();
  const double jRatio = j / 100.0;
  const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jRatio);
  const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
  const double achromatic = vc.aw * std::pow(jRatio, 1.0 / (vc.c * vc.z)) / vc.nbb;
  const double eccentricity = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
  const double hueFactor = 50000.0 / 13.0 * vc.nc * vc.ncb * eccentricity;
  const double cosH = std::cos(hueRadians);
  const double sinH = std::sin(hueRadians);
  // Solves the definition of t for the colourfulness vector (a, b) = gamma (cos h, sin h).
  const double gamma =
      23.0 * (achromatic + 0.305) * t / (23.0 * hueFactor + 11.0 * t * cosH + 108.0 * t * sinH);
  const double a = gamma * cosH;
  const double b = gamma * sinH;
  return linearFromAdaptedResponses({(460.0 * achromatic + 451.0 * a + 288.0 * b) / 1403.0,
                                     (460.0 * achromatic - 891.0 * a - 261.0 * b) / 1403.0,
                                     (460.0 * achromatic - 220.0 * a - 6300.0 * b) / 1403.0});
}

// The colour of the hue, chroma and luminance, if sRGB can show it. Lightness J grows
// roughly with the square root of luminance, which steers the Newton steps. The search
// settles for the first step within 0.002 of the luminance (and stops after five steps),
// allowing 0.01 past the gamut's edge: the toolkit's palettes are defined by this search,
// so a more exact one would move some channels by one level.
std::optional<Vec3> closeColor(double hueRadians, double chroma, double y) {
  constexpr int kSteps = 5;
  double j = 11.0 * std::sqrt(y);
  for (int step = 0; step < kSteps; ++step) {
    const Vec3 linear = linearFromCam16(hueRadians, chroma, j);
    if (linear[0] < 0.0 || linear[1] < 0.0 || linear[2] < 0.0) return std::nullopt;
    const double candidateY = yFromLinear(linear);
    if (candidateY <= 0.0) return std::nullopt;
    if (step == kSteps - 1 || std::abs(candidateY - y) < 0.002) {
      if (linear[0] > 100.01 || linear[1] > 100.01 || linear[2] > 100.01) return std::nullopt;
      return linear;
    }
    j -= (candidateY - y) * j / (2.0 * candidateY);
  }
  return std::nullopt;
}

// The corners of the polygon where the plane of luminance y cuts the sRGB cube: one
// point on each cube edge that the plane crosses.
std::vector<Vec3> gamutSliceCorners(double y) {
  const Vec3 weights = xyzFromLinearSrgb()[1];
  std::vector<Vec3> corners;
  for (int free = 0; free < 3; ++free) {
    const int first = (free + 1) % 3;
    const int second = (free + 2) % 3;
    for (double firstValue : {0.0, 100.0}) {
      for (double secondValue : {0.0, 100.0}) {
        Vec3 corner{};
        corner[first] = firstValue;
        corner[second] = secondValue;
        corner[free] =
            (y - weights[first] * firstValue - weights[second] * secondValue) / weights[free];
        if (corner[free] >= 0.0 && corner[free] <= 100.0) corners.push_back(corner);
      }
    }
  }
  return corners;
}

Vec3 pointBetween(const Vec3& from, const Vec3& to, double t) {
  return {from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t,
          from[2] + (to[2] - from[2]) * t};
}

// The most chromatic colour of luminance y and the given hue: the point of the gamut
// slice's outline at that hue. Hue runs monotonically around the outline, so the
// outline edge that holds it joins the nearest corners on either side.
Vec3 gamutBoundaryColor(double hueRadians, double y) {
  const std::vector<Vec3> corners = gamutSliceCorners(y);
  const Vec3* below = nullptr;
  const Vec3* above = nullptr;
  double belowAngle = -2.0 * std::numbers::pi;
  double aboveAngle = 2.0 * std::numbers::pi;
  for (const Vec3& corner : corners) {
    const double angle = signedAngle(hueRadians, cam16HueRadians(corner));
    if (angle <= 0.0 && angle > belowAngle) {
      belowAngle = angle;
      below = &corner;
    }
    if (angle > 0.0 && angle < aboveAngle) {
      aboveAngle = angle;
      above = &corner;
    }
  }
  if (below == nullptr) return *above;
  if (above == nullptr) return *below;
  double low = 0.0;
  double high = 1.0;
  for (int step = 0; step < 60; ++step) {
    const double mid = 0.5 * (low + high);
    if (signedAngle(hueRadians, cam16HueRadians(pointBetween(*below, *above, mid))) <= 0.0) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return pointBetween(*below, *above, 0.5 * (low + high));
}

}  // namespace

Hct Hct::fromArgb(uint32_t argb) {
  const Cam16 cam = Cam16::fromArgb(argb);
  return {cam.hue, cam.chroma, lstarFromY(yFromLinear(linearFromArgb(argb)))};
}

uint32_t Hct::toArgb() const {
  if (chroma < 1e-4 || tone < 1e-4 || tone > 100.0 - 1e-4) return argbFromLstar(tone);
  double degrees = std::fmod(hue, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  const double hueRadians = degrees * std::numbers::pi / 180.0;
  const double y = yFromLstar(tone);
  if (const std::optional<Vec3> close = closeColor(hueRadians, chroma, y)) {
    return argbFromLinear(*close);
  }
  return argbFromLinear(gamutBoundaryColor(hueRadians, y));
}

}  // namespace ui
