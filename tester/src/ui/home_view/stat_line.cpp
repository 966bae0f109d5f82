/*
 * Builds a text widget in the medium body style of the theme found through the build context.
 */
#include "tester/src/ui/home_view/stat_line.h"

#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/text.h"

namespace lumacet {

ui::TextStyle statLineStyle(const ui::Theme& theme) { return theme.text.bodyMedium; }

ui::Widget StatLine::build(ui::BuildContext& context) const {
  return ui::Text(text_, statLineStyle(ui::Theme::of(context)));
}

}  // namespace lumacet
