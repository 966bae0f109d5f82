/*
 * Builds both themes in one function, so light and dark can differ only through the brightness
 * passed in: a colour scheme is generated from the seed, then surfaces, borders and shapes are set
 * on top of it.
 */
#include "frame/src/ui/theme.h"

#include "toolkit/material/color/harmonize.h"

namespace morvek {

ui::Theme MorvekTheme::light() { return base(ui::Brightness::light); }

ui::Theme MorvekTheme::dark() { return base(ui::Brightness::dark); }

ui::Theme MorvekTheme::base(ui::Brightness brightness) {
  ui::Theme theme = ui::Theme::fromSeed(seedColor, brightness);
  // A reference into theme, so the assignments below read the generated scheme; none of them
  // changes colors itself.
  const ui::ColorScheme& colors = theme.colors;
  theme.success =
      ui::CustomColorGroup::fromColor(ui::harmonize(successColor, seedColor), brightness);
  theme.screenBackground = colors.surfaceContainerLowest;
  theme.headerBar.background = colors.surface;
  theme.headerBar.scrolledUnderBackground = colors.surfaceContainer;
  theme.card.color = colors.surfaceContainerLow;
  theme.card.elevation = 0;
  theme.card.radius = 12;
  theme.card.border = ui::Border{ui::Color(colors.outlineVariant).withOpacity(0.5)};
  theme.divider.space = 1;
  theme.inputs.dense = true;
  theme.inputs.radius = 10;
  theme.buttons.radius = 10;
  return theme;
}

}  // namespace morvek
