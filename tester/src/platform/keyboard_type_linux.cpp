/*
 * Reports no keyboard type on Linux, without asking the system.
 */
#include "tester/src/platform/keyboard_type.h"

namespace lumacet {

std::optional<int> systemKeyboardType() { return std::nullopt; }

}  // namespace lumacet
