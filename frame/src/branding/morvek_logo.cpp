/*
 * Draws the mark as nested widgets whose letter size and corner radius are fractions of the side,
 * so it keeps its proportions at any size: a side of 50 gives a letter of 31 and a radius of 14.
 */
#include "frame/src/branding/morvek_logo.h"

#include "toolkit/layout/align.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/text.h"

namespace morvek {

ui::Widget MorvekLogo::build(ui::BuildContext& context) const {
  const ui::ColorScheme& colors = ui::Theme::of(context).colors;
  const ui::TextStyle letter{
      .size = 0.62 * side_, .weight = 800, .lineHeight = 1.0, .color = colors.onPrimary};
  return ui::SizedBox({.width = side_, .height = side_},
                      ui::DecoratedBox({.gradient = ui::Gradient{colors.primary, colors.tertiary},
                                        .radius = 0.28 * side_},
                                       ui::Center(ui::Text("M", letter, {.maxLines = 1}))));
}

}  // namespace morvek
