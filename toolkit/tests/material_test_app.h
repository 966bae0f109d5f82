#pragma once

#include <functional>
#include <string>

#include "toolkit/material/app/material_app.h"
#include "toolkit/painting/utf8.h"
#include "toolkit/testing/test_view.h"

namespace ui::testing {

inline constexpr uint32_t seed = 0xFF3D5AFE;
inline constexpr uint32_t escapeKey = 0x70029;  // keyboard page, Escape

// An app in the light theme and English with home as its screen.
inline MaterialAppOptions appOptions(std::function<Widget(BuildContext&)> home) {
  MaterialAppOptions options;
  options.title = "Demo";
  options.theme = Theme::fromSeed(seed, Brightness::light);
  options.darkTheme = Theme::fromSeed(seed, Brightness::dark);
  options.themeMode = ThemeMode::light;
  options.locale = {"en"};
  options.supportedLocales = {{"en"}, {"de"}};
  options.home = std::move(home);
  return options;
}

inline Offset centerOf(const PaintOp* op) { return op ? op->rect.center() : Offset{-1, -1}; }

// The middle of the first text drawn as text (or as the glyph), or off-screen.
inline Offset textAt(const TestView& view, const std::string& text) {
  return centerOf(view.canvas().findText(text));
}
inline Offset glyphAt(const TestView& view, char32_t glyph) { return textAt(view, utf8(glyph)); }

}  // namespace ui::testing
