#include "tester/src/ui/home_view/stat_line.h"

#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/text.h"

namespace lumacet {

ui::Widget StatLine::build(ui::BuildContext& context) const {
  return ui::Text(text_, ui::Theme::of(context).text.bodyMedium);
}

}  // namespace lumacet
