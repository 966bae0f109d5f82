#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/material/color/color_scheme.h"
#include "toolkit/material/color/custom_color.h"
#include "toolkit/material/theme/text_theme.h"
#include "toolkit/painting/decoration.h"

namespace ui {

class BuildContext;

struct HeaderBarTheme {
  Color background;
  // While content is scrolled under the bar.
  Color scrolledUnderBackground;
  double height = 56;
  friend bool operator==(const HeaderBarTheme&, const HeaderBarTheme&) = default;
};

struct CardTheme {
  Color color;
  double elevation = 1;
  double radius = 12;
  std::optional<Border> border;
  friend bool operator==(const CardTheme&, const CardTheme&) = default;
};

struct DividerTheme {
  Color color;
  // The room a divider takes across its line.
  double space = 16;
  friend bool operator==(const DividerTheme&, const DividerTheme&) = default;
};

// Filled, outlined and text buttons alike.
struct ButtonTheme {
  double radius = 20;  // half the height: fully rounded ends
  friend bool operator==(const ButtonTheme&, const ButtonTheme&) = default;
};

struct InputTheme {
  bool dense = false;
  double radius = 4;
  friend bool operator==(const InputTheme&, const InputTheme&) = default;
};

// Colours, type scale and component settings of the app. fromSeed gives the
// toolkit's defaults; an app changes the settings it wants before handing
// the theme to MaterialApp.
struct Theme {
  ColorScheme colors;
  // What the app shows as done or working; the app chooses it (none in fromSeed).
  CustomColorGroup success;
  TextTheme text;
  Color screenBackground;
  HeaderBarTheme headerBar;
  CardTheme card;
  DividerTheme divider;
  ButtonTheme buttons;
  InputTheme inputs;

  static Theme fromSeed(uint32_t seedColor, Brightness brightness);
  // The theme in force where context is, animated while it switches.
  static const Theme& of(BuildContext& context);

  Brightness brightness() const { return colors.brightness; }
  friend bool operator==(const Theme&, const Theme&) = default;
};

// Every colour moves with t; everything else is that of to.
Theme lerp(const Theme& from, const Theme& to, double t);

}  // namespace ui
