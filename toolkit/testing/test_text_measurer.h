#pragma once

#include "engine/module_abi.h"

namespace ui::testing {

// A text measurer for tests, simple enough to predict by hand:
// - every code point advances size / 2 plus the letter spacing (an icon
//   font glyph advances size);
// - a line is size × line_height high (1.25 when line_height is 0), the
//   baseline 0.8 × size below the top;
// - with max_width >= 0, paragraphs wrap greedily at spaces; a word wider
//   than max_width stays whole on its own line;
// - max_lines cuts further lines (truncated); with ellipsis a line wider
//   than max_width is cut to max_width (truncated).
void measureTestText(const EngineTextSpec& spec, EngineTextMetrics& metrics);

}  // namespace ui::testing
