/*
 * Draws the layout's blocks side by side in a bordered frame and fits the whole to the room. It
 * depends on the layout and the theme alone and watches no key state itself.
 */
#include "tester/src/ui/home_view/board_view.h"

#include "tester/src/ui/home_view/board_metrics.h"
#include "tester/src/ui/home_view/section.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/scale_down_to_fit.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/container.h"

namespace lumacet {

ui::Widget BoardView::build(ui::BuildContext& context) const {
  const ui::ColorScheme& colors = ui::Theme::of(context).colors;
  std::vector<ui::Widget> blocks;
  for (const KeyBlock& block : layout_->blocks) {
    // The gap goes before each block except the first, so three blocks get two gaps, 32 pixels in
    // all.
    if (!blocks.empty()) blocks.push_back(ui::SizedBox({.width = board::blockGap}));
    blocks.push_back(Section(block));
  }
  // The border lies inside the frame's edge, the inner margin inside it.
  const double border = 1;
  // The outer margin is inside the scaling, so it shrinks along with the board. The padding is 16
  // + 1 = 17, which leaves the full 16 between the border and the keys. The row takes its minimum
  // width, so the frame closes around the blocks.
  return ui::ScaleDownToFit(ui::Padding(
      board::outerMargin,
      ui::Container(
          {.decoration = ui::BoxDecoration{.color = colors.surfaceContainerLow,
                                           .border = ui::Border{colors.outlineVariant, border},
                                           .radius = board::frameRadius},
           .padding = ui::EdgeInsets::all(board::framePadding + border)},
          ui::Row(std::move(blocks),
                  {.cross = ui::CrossAxisAlignment::start, .size = ui::MainAxisSize::min}))));
}

}  // namespace lumacet
