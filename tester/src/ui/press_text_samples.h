#pragma once

#include <vector>

#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/painting/text_run.h"

namespace lumacet {

// The texts that a key's first press shows: its cap in the pressed looks,
// its name and code in the panel and the event log, the count of tested
// keys. Measured ahead, in the order a press needs them, they spare that
// press laying them out and loading their fonts.
std::vector<ui::TextRun> pressTextSamples(const ui::Theme& theme, const KeyLayout& layout,
                                          const AppStrings& strings);

}  // namespace lumacet
