#pragma once

#include <cstdint>

namespace ui {

// A colour as 0xAARRGGBB, not premultiplied: the engine's own encoding.
struct Color {
  uint32_t argb = 0;

  constexpr Color() = default;
  constexpr Color(uint32_t value) : argb(value) {}

  constexpr int alpha() const { return static_cast<int>(argb >> 24); }
  constexpr int red() const { return static_cast<int>((argb >> 16) & 0xFF); }
  constexpr int green() const { return static_cast<int>((argb >> 8) & 0xFF); }
  constexpr int blue() const { return static_cast<int>(argb & 0xFF); }

  // The same colour with its alpha replaced by opacity (0..1).
  Color withOpacity(double opacity) const;

  friend constexpr bool operator==(Color a, Color b) { return a.argb == b.argb; }
};

// Channel by channel, t in 0..1 (clamped).
Color lerp(Color from, Color to, double t);

}  // namespace ui
