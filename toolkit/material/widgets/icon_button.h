#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless.h"

namespace ui {

struct IconButtonOptions {
  char32_t icon = 0;
  std::function<void()> onPressed = {};
  // Empty: no tooltip.
  std::string tooltip = {};
  double iconSize = 24;
  // Default: the scheme's on-surface-variant colour.
  std::optional<Color> color = {};
};

// A round 40 × 40 button showing one icon glyph.
class IconButton : public StatelessWidget {
 public:
  explicit IconButton(IconButtonOptions options) : options_(std::move(options)) {}
  Widget build(BuildContext& context) const override;

  static constexpr double size = 40;

 private:
  IconButtonOptions options_;
};

}  // namespace ui
