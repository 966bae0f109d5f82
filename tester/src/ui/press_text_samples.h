#pragma once

#include <vector>

#include "tester/src/logic/key_layouts.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/painting/text_run.h"

namespace lumacet {

// The texts of the board's caps in every look and of the last key's name:
// measuring them loads every face a key's frame can need.
std::vector<ui::TextRun> pressTextSamples(const ui::Theme& theme, const KeyLayout& layout);

}  // namespace lumacet
