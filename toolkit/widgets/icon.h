#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/element.h"

namespace ui {

// The family of the icon glyphs (see icons.h).
inline constexpr const char* iconFontFamily = "Material Icons";

// One glyph of the icon font, centred in a square of side size.
class Icon : public WidgetBase {
 public:
  Icon(char32_t glyph, double size, Color color) : glyph_(glyph), size_(size), color_(color) {}
  char32_t glyph() const { return glyph_; }
  double size() const { return size_; }
  Color color() const { return color_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  char32_t glyph_;
  double size_;
  Color color_;
};

}  // namespace ui
