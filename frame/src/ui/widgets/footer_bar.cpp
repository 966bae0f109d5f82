/*
 * Draws a thin strip with a mail icon and one line of text, all of it clickable. The text is
 * joined from the app's company, the tagline and the feedback label, while the address shows only
 * in the tooltip and goes to openUrl on a click. Colours are taken from the context's theme at
 * each build.
 */
#include "frame/src/ui/widgets/footer_bar.h"

#include "frame/src/platform/open_url.h"
#include "toolkit/layout/align.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/material/widgets/tooltip.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/icon.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

namespace morvek {

ui::Widget FooterBar::build(ui::BuildContext& context) const {
  const ui::Theme& theme = ui::Theme::of(context);
  const ui::Color muted = theme.colors.outline;
  // Company is made a std::string first so that each + joins text; the result reads like "A — B ·
  // C".
  const std::string line = std::string(app_.company) + " — " + tagline_ + " · " + feedbackLabel_;
  // Nobody waits for the browser: a failure reaches only the log of unhandled errors.
  auto open = [address = address_] { openUrl(address); };
  // The ink area lies outside the padding, so the side margins take clicks too, and Flexible lets
  // a long line end in an ellipsis within the row.
  return ui::SizedBox(
      {.height = height},
      ui::DecoratedBox(
          {.color = theme.colors.surfaceContainerLowest},
          ui::Tooltip(
              address_,
              ui::InkArea(
                  {.onTap = open, .highlight = theme.colors.onSurface},
                  ui::Padding(ui::EdgeInsets{.left = 12, .right = 12},
                              ui::Align(ui::Alignment::centerLeft,
                                        ui::Row(
                                            {
                                                ui::Icon(ui::icons::mailOutline, 13, muted),
                                                ui::SizedBox({.width = 6}),
                                                ui::Flexible(ui::Text(
                                                    line, theme.text.labelSmall.withColor(muted),
                                                    {.maxLines = 1, .ellipsis = true})),
                                            },
                                            {.size = ui::MainAxisSize::min})))))));
}

}  // namespace morvek
