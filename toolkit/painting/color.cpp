/*
 * Computes colours in floating point and packs them back into whole channels.
 */
#include "toolkit/painting/color.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Rounds before it clamps, so the result always fits its eight bits.
uint32_t channel(double value) {
  return static_cast<uint32_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

// An opacity of 0.5 gives 127.5, which rounds to an alpha of 128.
Color Color::withOpacity(double opacity) const {
  return Color((channel(std::clamp(opacity, 0.0, 1.0) * 255.0) << 24) | (argb & 0xFFFFFF));
}

Color lerp(Color from, Color to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](int a, int b) { return channel(a + (b - a) * t); };
  return Color(mix(from.alpha(), to.alpha()) << 24 | mix(from.red(), to.red()) << 16 |
               mix(from.green(), to.green()) << 8 | mix(from.blue(), to.blue()));
}

}  // namespace ui
