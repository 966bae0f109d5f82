/*
 * Builds the type scale in one colour and blends two scales while a theme switches. Only colours
 * are blended, role by role through a table of member pointers.
 */
#include "toolkit/material/theme/text_theme.h"

namespace ui {

namespace {

// Sizes and line heights in logical pixels, as the scale states them.
TextStyle scaleStep(double size, double lineHeight, int weight, double letterSpacing, Color color) {
  TextStyle style;
  style.size = size;
  style.weight = weight;
  style.letterSpacing = letterSpacing;
  // TextStyle takes the line height as a multiple of the size: 20 on a size of 14 becomes about
  // 1.43.
  style.lineHeight = lineHeight / size;
  style.color = color;
  return style;
}

// The roles that lerp visits. One left out would jump to its new colour at the start of a switch.
constexpr TextStyle TextTheme::*roles[] = {
    &TextTheme::headlineSmall, &TextTheme::titleMedium, &TextTheme::bodyMedium,
    &TextTheme::bodySmall,     &TextTheme::labelLarge,  &TextTheme::labelMedium,
    &TextTheme::labelSmall,
};

}  // namespace

TextTheme TextTheme::standard(Color color) {
  return {
      .headlineSmall = scaleStep(24, 32, 400, 0, color),
      .titleMedium = scaleStep(16, 24, 500, 0.15, color),
      .bodyMedium = scaleStep(14, 20, 400, 0.25, color),
      .bodySmall = scaleStep(12, 16, 400, 0.4, color),
      .labelLarge = scaleStep(14, 20, 500, 0.1, color),
      .labelMedium = scaleStep(12, 16, 500, 0.5, color),
      .labelSmall = scaleStep(11, 16, 500, 0.5, color),
  };
}

TextTheme lerp(const TextTheme& from, const TextTheme& to, double t) {
  TextTheme result = to;
  for (auto role : roles) {
    (result.*role).color = lerp((from.*role).color, (to.*role).color, t);
  }
  return result;
}

}  // namespace ui
