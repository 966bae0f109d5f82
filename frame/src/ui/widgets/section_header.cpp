/*
 * Shows a title in bold, spaced capitals in the theme's primary colour; the capitals are made
 * during build, so the stored text keeps its case.
 */
#include "frame/src/ui/widgets/section_header.h"

#include <limits>

#include "frame/src/ui/widgets/upper_case.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/text.h"

namespace morvek {

ui::Widget MorvekSectionHeader::build(ui::BuildContext& context) const {
  const ui::Theme& theme = ui::Theme::of(context);
  // The infinite width makes the box take all the width its parent allows.
  return ui::SizedBox({.width = std::numeric_limits<double>::infinity()},
                      ui::Text(toUpperCase(text_),
                               theme.text.labelMedium.withColor(theme.colors.primary)
                                   .withWeight(700)
                                   .withLetterSpacing(0.8),
                               {.maxLines = 1, .ellipsis = true}));
}

}  // namespace morvek
