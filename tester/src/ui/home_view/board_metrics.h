#pragma once

namespace lumacet {

// The drawn board's lengths at its natural size, in logical pixels.
namespace board {
inline constexpr double keyUnit = 40;
inline constexpr double capHeight = 36;
inline constexpr double capRadius = 7;
// Right of every cap and below every row.
inline constexpr double spacing = 5;
inline constexpr double blockGap = 16;
inline constexpr double frameRadius = 18;
inline constexpr double framePadding = 16;
inline constexpr double outerMargin = 24;
}  // namespace board

}  // namespace lumacet
