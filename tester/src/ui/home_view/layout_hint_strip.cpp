/*
 * Lays out the hint's icon, text and two buttons in one row and sets it on a background whose
 * colour is animated. The row is put together once per build and handed to the animation's
 * builder, which only wraps it in the colour of the moment. The strip keeps no state: both buttons
 * run the callbacks given in its options.
 */
#include "tester/src/ui/home_view/layout_hint_strip.h"

#include <chrono>

#include "toolkit/animation/animated_value.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/buttons.h"
#include "toolkit/material/widgets/icon_button.h"
#include "toolkit/widgets/container.h"
#include "toolkit/widgets/icon.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

namespace lumacet {

ui::Widget LayoutHintStrip::build(ui::BuildContext& context) const {
  const ui::Theme& theme = ui::Theme::of(context);
  // Apart from the focus hint's tertiary colours, so that the two read as
  // two messages when both are shown.
  const ui::Color foreground = theme.colors.onSecondaryContainer;
  // The expanded text takes the width that the icon, gaps and buttons leave, so a long hint does
  // not push the buttons out of the strip.
  ui::Widget content =
      ui::Row({ui::Icon(ui::icons::keyboard, 16, foreground), ui::SizedBox({.width = 8}),
               ui::Expanded(ui::Text(options_.text, theme.text.bodySmall.withColor(foreground))),
               ui::SizedBox({.width = 8}),
               ui::TextButton({.label = options_.switchLabel, .onPressed = options_.onSwitch}),
               ui::IconButton({.icon = ui::icons::close,
                               .onPressed = options_.onDismiss,
                               .tooltip = options_.dismissTooltip,
                               .iconSize = 18,
                               .color = foreground})});
  // The builder holds its own copy of content, because it can run again for later colours when
  // this build's locals are gone.
  return ui::AnimatedColor(theme.colors.secondaryContainer, std::chrono::milliseconds(200),
                           [content](ui::BuildContext&, const ui::Color& color) -> ui::Widget {
                             return ui::Container({.decoration = ui::BoxDecoration{.color = color},
                                                   .padding = ui::EdgeInsets{16, 4, 4, 4}},
                                                  content);
                           });
}

}  // namespace lumacet
