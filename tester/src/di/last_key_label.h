#pragma once

#include <string>

#include "tester/src/di/lum_state.h"

namespace lumacet {

// The last key's cap label, or its id when the cap is blank (the space bar).
std::string lastKeyLabel(const LumState& state);

}  // namespace lumacet
