#include "tester/src/platform/keyboard_type.h"

#include <windows.h>

namespace lumacet {

std::optional<int> systemKeyboardType() {
  // 0 means the call failed.
  const int type = GetKeyboardType(0);
  if (type == 0) return std::nullopt;
  return type;
}

}  // namespace lumacet
