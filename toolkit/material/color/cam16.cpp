/*
 * Computes CAM16 hue and chroma from sRGB colours, and turns adapted cone responses back into
 * linear sRGB. The standard viewing conditions are computed once and folded into a single matrix
 * from linear sRGB to scaled cone signals. A forward conversion is thus one matrix product and a
 * compression per channel, and the way back undoes the two in reverse order.
 */
#include "toolkit/material/color/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

// Cone response matrix of CAM16 (Li et al., 2017).
constexpr Matrix3 kM16{{{0.401288, 0.650173, -0.051461},
                        {-0.250268, 1.204414, 0.045854},
                        {-0.002079, 0.048952, 0.953127}}};

constexpr Vec3 kD65{95.047, 100.0, 108.883};

// Compresses the magnitude and then restores the sign, since pow can't take a negative base here.
// The result approaches 400 for large signals; a component of 1 gives 400 / 28.13, about 14.22.
double adapted(double component) {
  const double factor = std::pow(std::abs(component), 0.42);
  return std::copysign(400.0 * factor / (factor + 27.13), component);
}

// Inverse of adapted, solved for the power term: a response of 14.22 gives a base of about 1 and
// so a component of 1. Magnitudes must stay below 400; beyond it the quotient turns negative and
// is clamped to 0, where pow would give NaN.
double unadapted(double response) {
  const double magnitude = std::abs(response);
  const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
  return std::copysign(std::pow(base, 1.0 / 0.42), response);
}

ViewingConditions makeStandard() {
  constexpr double surround = 2.0;
  const double adaptingLuminance = 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0;
  const double backgroundY = yFromLstar(50.0);

  ViewingConditions vc{};
  const double f = 0.8 + surround / 10.0;
  // A surround of 2 makes f 1, so c comes out as 0.59 + 0.1 * 0.1 * 10 = 0.69.
  vc.c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * (f - 0.9) * 10.0
                  : 0.525 + (0.59 - 0.525) * (f - 0.8) * 10.0;
  vc.nc = f;
  const double d =
      std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
  const Vec3 white = multiply(kM16, kD65);
  // d blends between no adaptation, a factor of 1, and full scaling of the white's channel to 100.
  for (int i = 0; i < 3; ++i) vc.rgbD[i] = d * (100.0 / white[i]) + 1.0 - d;

  const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
  const double k4 = k * k * k * k;
  vc.fl =
      k4 * adaptingLuminance + 0.1 * (1.0 - k4) * (1.0 - k4) * std::cbrt(5.0 * adaptingLuminance);
  vc.n = backgroundY / kD65[1];
  vc.z = 1.48 + std::sqrt(vc.n);
  vc.nbb = 0.725 / std::pow(vc.n, 0.2);
  vc.ncb = vc.nbb;

  // White goes through the same steps as a colour does later, so that a colour equal to this white
  // gets a lightness of 100.
  Vec3 whiteResponses{};
  for (int i = 0; i < 3; ++i) whiteResponses[i] = adapted(vc.fl * vc.rgbD[i] * white[i] / 100.0);
  vc.aw = (2.0 * whiteResponses[0] + whiteResponses[1] + 0.05 * whiteResponses[2]) * vc.nbb;
  return vc;
}

// From linear sRGB straight to cone signals scaled by adaptation and luminance level.
const Matrix3& scaledConesFromLinear() {
  static const Matrix3 matrix = [] {
    const ViewingConditions& vc = ViewingConditions::standard();
    const Matrix3& xyz = xyzFromLinearSrgb();
    Matrix3 m{};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const double cone =
            kM16[row][0] * xyz[0][col] + kM16[row][1] * xyz[1][col] + kM16[row][2] * xyz[2][col];
        // The scaling fits into the matrix because it multiplies a whole cone channel before the
        // nonlinear step.
        m[row][col] = cone * vc.rgbD[row] * vc.fl / 100.0;
      }
    }
    return m;
  }();
  return matrix;
}

}  // namespace

const ViewingConditions& ViewingConditions::standard() {
  static const ViewingConditions vc = makeStandard();
  return vc;
}

Vec3 adaptedResponses(const Vec3& linearSrgb) {
  const Vec3 cones = multiply(scaledConesFromLinear(), linearSrgb);
  return {adapted(cones[0]), adapted(cones[1]), adapted(cones[2])};
}

// The result isn't clamped, so channels can lie outside 0 to 1 for colours that sRGB can't show.
Vec3 linearFromAdaptedResponses(const Vec3& responses) {
  static const Matrix3 linearFromScaledCones = inverse(scaledConesFromLinear());
  return multiply(linearFromScaledCones,
                  {unadapted(responses[0]), unadapted(responses[1]), unadapted(responses[2])});
}

// Uses the same a and b as Cam16::fromArgb; change both together or their hues will disagree.
double cam16HueRadians(const Vec3& linearSrgb) {
  const Vec3 r = adaptedResponses(linearSrgb);
  const double a = r[0] - 12.0 * r[1] / 11.0 + r[2] / 11.0;
  const double b = (r[0] + r[1] - 2.0 * r[2]) / 9.0;
  return std::atan2(b, a);
}

Cam16 Cam16::fromArgb(uint32_t argb) {
  const ViewingConditions& vc = ViewingConditions::standard();
  const Vec3 r = adaptedResponses(linearFromArgb(argb));
  const double a = r[0] - 12.0 * r[1] / 11.0 + r[2] / 11.0;
  const double b = (r[0] + r[1] - 2.0 * r[2]) / 9.0;
  const double hueRadians = std::atan2(b, a);
  double hue = hueRadians * 180.0 / std::numbers::pi;
  // atan2 yields -180 to 180 degrees, so -30 becomes 330.
  if (hue < 0.0) hue += 360.0;

  const double achromatic = (2.0 * r[0] + r[1] + 0.05 * r[2]) * vc.nbb;
  const double j = 100.0 * std::pow(achromatic / vc.aw, vc.c * vc.z);
  const double eccentricity = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
  // 0.305 is the 0.1 offset left out of the responses, times 1 + 1 + 1.05. It also keeps the
  // divisor above zero for black, whose responses are 0.
  const double t = 50000.0 / 13.0 * vc.nc * vc.ncb * eccentricity * std::hypot(a, b) /
                   (r[0] + r[1] + 1.05 * r[2] + 0.305);
  const double chroma =
      std::pow(t, 0.9) * std::sqrt(j / 100.0) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  return {hue, chroma};
}

}  // namespace ui
