#pragma once

#include <optional>

namespace lumacet {

// The system keyboard's type as Windows reports it; none elsewhere.
std::optional<int> systemKeyboardType();

}  // namespace lumacet
