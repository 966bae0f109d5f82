#pragma once

#include <array>
#include <cstdint>

namespace ui {

using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

Vec3 multiply(const Matrix3& m, const Vec3& v);
Matrix3 inverse(const Matrix3& m);

// Linear-light sRGB channels are on a 0..100 scale, like CIE Y.
Vec3 linearFromArgb(uint32_t argb);
// Rounds each channel to 8 bits, clamping colours that fall just outside the gamut.
uint32_t argbFromLinear(const Vec3& linear);

const Matrix3& xyzFromLinearSrgb();
double yFromLinear(const Vec3& linear);

double yFromLstar(double lstar);
double lstarFromY(double y);
uint32_t argbFromLstar(double lstar);

}  // namespace ui
