/*
 * Places the control panel at its fixed width beside a divider and gives the board the remaining
 * width, so resizing the window changes the board's room and not the panel's. Stretching on the
 * cross axis makes all three as tall as the row.
 */
#include "tester/src/ui/home_view/lumacet_home.h"

#include "frame/src/app/shell.h"
#include "tester/src/ui/home_view/board_area.h"
#include "tester/src/ui/home_view/control_panel.h"
#include "toolkit/layout/divider.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"

namespace lumacet {

ui::Widget LumacetHome::build(ui::BuildContext& context) const {
  const ui::ColorScheme& colors = ui::Theme::of(context).colors;
  return ui::keyed("screenshot-root",
                   morvek::MorvekShell(ui::Row(
                       {ui::SizedBox({.width = controlPanelWidth}, ControlPanel()),
                        ui::VerticalDivider(colors.outlineVariant), ui::Expanded(BoardArea())},
                       {.cross = ui::CrossAxisAlignment::stretch})));
}

}  // namespace lumacet
