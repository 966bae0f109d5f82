#pragma once

#include <string>

#include "tester/src/di/lum_state.h"
#include "tester/src/logic/key_layouts.h"

namespace lumacet {

// The last key's cap label on the board being tested, or its id when the cap
// is blank (the space bar).
std::string lastKeyLabel(const LumState& state, const KeyLayout& layout);

}  // namespace lumacet
