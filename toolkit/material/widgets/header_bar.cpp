#include "toolkit/material/widgets/header_bar.h"

#include "toolkit/layout/align.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/decorated_box.h"

namespace ui {

Widget HeaderBar::build(BuildContext& context) const {
  const Theme& theme = Theme::of(context);
  std::vector<Widget> row{Expanded(Align(Alignment::centerLeft, options_.title))};
  row.insert(row.end(), options_.actions.begin(), options_.actions.end());
  BoxDecoration background;
  background.color = theme.headerBar.background;
  return DecoratedBox(background, SizedBox({{}, theme.headerBar.height},
                                           Padding(EdgeInsets{16, 0, 8, 0}, Row(std::move(row)))));
}

}  // namespace ui
