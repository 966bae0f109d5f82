/*
 * Builds the hint as an icon and text in a row, on a background that fades when the theme's colour
 * changes.
 */
#include "tester/src/ui/home_view/focus_hint.h"

#include <chrono>

#include "toolkit/animation/animated_value.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/container.h"
#include "toolkit/widgets/icon.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

namespace lumacet {

ui::Widget FocusHint::build(ui::BuildContext& context) const {
  const ui::Theme& theme = ui::Theme::of(context);
  const ui::Color foreground = theme.colors.onTertiaryContainer;
  // The text gets the width that the icon and gap leave. Its colour is not animated and follows a
  // new theme at once.
  ui::Widget content =
      ui::Row({ui::Icon(ui::icons::touchApp, 16, foreground), ui::SizedBox({.width = 8}),
               ui::Expanded(ui::Text(text_, theme.text.bodySmall.withColor(foreground)))});
  // The builder holds its own copy of content, so each step of the fade wraps the same row in a
  // new colour.
  return ui::AnimatedColor(theme.colors.tertiaryContainer, std::chrono::milliseconds(200),
                           [content](ui::BuildContext&, const ui::Color& color) -> ui::Widget {
                             return ui::Container({.decoration = ui::BoxDecoration{.color = color},
                                                   .padding = ui::EdgeInsets::symmetric(16, 8)},
                                                  content);
                           });
}

}  // namespace lumacet
