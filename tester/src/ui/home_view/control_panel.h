#pragma once

#include "tester/src/logic/key_layouts.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/painting/text_run.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The column beside the board: counts, the last key, notes and the reset.
class ControlPanel : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override;
};

// Every cap label of the board in the last key's style: measuring it loads
// the faces a key's name can need, symbols' fallbacks too.
ui::TextRun lastKeyNamesSample(const ui::Theme& theme, const KeyLayout& layout);

}  // namespace lumacet
