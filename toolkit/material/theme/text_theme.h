#pragma once

#include "toolkit/painting/text_style.h"

namespace ui {

// The standard type scale, in the roles the screens and controls use.
struct TextTheme {
  TextStyle headlineSmall;
  TextStyle titleMedium;
  TextStyle bodyMedium;
  TextStyle bodySmall;
  TextStyle labelLarge;
  TextStyle labelMedium;
  TextStyle labelSmall;

  // Every role in color.
  static TextTheme standard(Color color);

  friend bool operator==(const TextTheme&, const TextTheme&) = default;
};

// Colours move with t; sizes, weights and spacings are those of to.
TextTheme lerp(const TextTheme& from, const TextTheme& to, double t);

}  // namespace ui
