#pragma once

#include <vector>

#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/painting/text_run.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The column beside the board is this wide whatever the window's size.
inline constexpr double controlPanelWidth = 340;

// The column beside the board: counts, the last key, notes and the reset.
class ControlPanel : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override;
};

// Every name, code and count of tested keys that the panel can show after a
// key: measured ahead, a key's first press lays out none of them.
std::vector<ui::TextRun> panelKeySamples(const ui::Theme& theme, const KeyLayout& layout,
                                         const AppStrings& strings);

}  // namespace lumacet
