#pragma once

#include <string>

#include "toolkit/painting/color.h"

namespace ui {

// How a run of text looks. An empty family is the engine's default sans-serif.
struct TextStyle {
  std::string family{};
  double size = 14;
  int weight = 400;
  double letterSpacing = 0;
  double lineHeight = 0;  // multiple of the size; 0: the font's own
  Color color = 0xFF000000;

  TextStyle withFamily(std::string value) const;
  TextStyle withSize(double value) const;
  TextStyle withWeight(int value) const;
  TextStyle withLetterSpacing(double value) const;
  TextStyle withLineHeight(double value) const;
  TextStyle withColor(Color value) const;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

enum class TextAlign { start, center, end };

// How a paragraph is cut and placed.
struct TextLayout {
  int maxLines = 0;  // 0: no limit
  bool ellipsis = false;
  TextAlign align = TextAlign::start;

  friend bool operator==(const TextLayout&, const TextLayout&) = default;
};

}  // namespace ui
