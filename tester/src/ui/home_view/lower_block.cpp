/*
 * Stacks the notes card, the diagnostics, the report actions and the reset button, and tells when
 * a new description of the block equals the old one. The panel makes a new block whenever it
 * rebuilds, so that comparison has to cover each field build reads.
 */
#include "tester/src/ui/home_view/lower_block.h"

#include "tester/src/ui/home_view/diagnostics_section.h"
#include "tester/src/ui/home_view/report_actions.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/buttons.h"
#include "toolkit/material/widgets/card.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

namespace lumacet {

bool LowerBlock::describesSameAs(const ui::WidgetBase& other) const {
  const LowerBlock& block = static_cast<const LowerBlock&>(other);
  // Strings and controller are compared by address, the note by its text: a newly composed note
  // with the same words still counts as the same.
  return &block.strings_ == &strings_ && block.layoutNote_ == layoutNote_ &&
         &block.controller_ == &controller_;
}

ui::Widget LowerBlock::build(ui::BuildContext& context) const {
  const ui::Theme& theme = ui::Theme::of(context);
  const ui::TextStyle note = theme.text.bodySmall.withColor(theme.colors.outline);
  // The button's callback copies this pointer instead of capturing this, so it depends on the
  // controller's lifetime and not on that of the widget.
  LumController* controller = &controller_;
  return ui::Column(
      {ui::Card(ui::Padding(
           ui::EdgeInsets::all(12),
           ui::Column({ui::Text(std::string(strings_.infoText), note), ui::SizedBox({.height = 8}),
                       ui::Text(layoutNote_, note)},
                      {.cross = ui::CrossAxisAlignment::stretch, .size = ui::MainAxisSize::min}))),
       ui::SizedBox({.height = 16}), DiagnosticsSection(), ui::SizedBox({.height = 12}),
       ReportActions(), ui::SizedBox({.height = 8}),
       ui::OutlinedButton({.label = std::string(strings_.resetButton),
                           .onPressed = [controller] { controller->reset(); },
                           .icon = ui::icons::refresh})},
      {.cross = ui::CrossAxisAlignment::stretch, .size = ui::MainAxisSize::min});
}

}  // namespace lumacet
