/*
 * Converts between packed 8-bit ARGB, linear sRGB channels, CIE luminance Y and lightness L*.
 * Linear channels and Y both run 0 to 100, so a grey of luminance Y is simply three channels of Y.
 * The RGB to XYZ matrix is built once, on first use, and its middle row gives a colour's
 * luminance. Alpha is ignored on the way in and set to 255 on the way out.
 */
#include "toolkit/material/color/srgb.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// CIE constants in their exact rational form.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

double linearized(uint32_t channel) {
  const double encoded = channel / 255.0;
  const double linear =
      encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
  return linear * 100.0;
}

// The gamma-encoded channel value, 0..255, unrounded.
double delinearized(double linear) {
  const double normalized = linear / 100.0;
  const double encoded = normalized <= 0.0031308 ? normalized * 12.92
                                                 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
  return encoded * 255.0;
}

// A channel a little below 0 takes the straight part of the curve, so pow gets no negative base,
// and the clamp then brings it to 0. At the other end 100.01 encodes to about 255.01 and rounds to
// 255.
int roundedChannel(double linear) {
  return std::clamp(static_cast<int>(std::lround(delinearized(linear))), 0, 255);
}

}  // namespace

Vec3 multiply(const Matrix3& m, const Vec3& v) {
  Vec3 out{};
  for (int row = 0; row < 3; ++row) {
    out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
  }
  return out;
}

// Cofactors divided by the determinant. The three cofactors of the first row serve twice, for the
// determinant and as the first column of the result. m must be invertible.
Matrix3 inverse(const Matrix3& m) {
  const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
  const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
  const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
  return {{{c00 / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det,
            (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
           {c01 / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det,
            (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
           {c02 / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det,
            (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det}}};
}

Vec3 linearFromArgb(uint32_t argb) {
  return {linearized((argb >> 16) & 0xFF), linearized((argb >> 8) & 0xFF), linearized(argb & 0xFF)};
}

uint32_t argbFromLinear(const Vec3& linear) {
  return 0xFF000000u | static_cast<uint32_t>(roundedChannel(linear[0])) << 16 |
         static_cast<uint32_t>(roundedChannel(linear[1])) << 8 |
         static_cast<uint32_t>(roundedChannel(linear[2]));
}

const Matrix3& xyzFromLinearSrgb() {
  // Built from the chromaticities of the sRGB primaries and of its D65 white, so that
  // white has Y = 100 at linear channels of 100.
  static const Matrix3 matrix = [] {
    constexpr double primaries[3][2] = {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
    constexpr double whiteX = 0.3127;
    constexpr double whiteY = 0.3290;
    Matrix3 unscaled{};
    // Each column is the XYZ of one primary at Y = 1, got from its chromaticity: X = x / y and Z =
    // (1 - x - y) / y.
    for (int col = 0; col < 3; ++col) {
      const auto [x, y] = primaries[col];
      unscaled[0][col] = x / y;
      unscaled[1][col] = 1.0;
      unscaled[2][col] = (1.0 - x - y) / y;
    }
    // Solves for the share of each primary that adds up to the white at Y = 1. The middle row of
    // unscaled is all ones, so these weights sum to 1 and become the Y row of the matrix.
    const Vec3 weights =
        multiply(inverse(unscaled), {whiteX / whiteY, 1.0, (1.0 - whiteX - whiteY) / whiteY});
    Matrix3 m{};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) m[row][col] = unscaled[row][col] * weights[col];
    }
    return m;
  }();
  return matrix;
}

double yFromLinear(const Vec3& linear) { return multiply(xyzFromLinearSrgb(), linear)[1]; }

double yFromLstar(double lstar) {
  const double f = (lstar + 16.0) / 116.0;
  // The cube passes kEpsilon just where L* passes 8; below that Y is L* / kKappa on a straight
  // line. For L* = 50, f is 0.569 and the cube 0.184, so Y is about 18.4.
  const double cube = f * f * f;
  return 100.0 * (cube > kEpsilon ? cube : (116.0 * f - 16.0) / kKappa);
}

double lstarFromY(double y) {
  const double ratio = y / 100.0;
  const double f = ratio > kEpsilon ? std::cbrt(ratio) : (kKappa * ratio + 16.0) / 116.0;
  return 116.0 * f - 16.0;
}

uint32_t argbFromLstar(double lstar) {
  const double y = yFromLstar(lstar);
  return argbFromLinear({y, y, y});
}

}  // namespace ui
