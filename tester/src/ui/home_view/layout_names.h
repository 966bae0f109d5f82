#pragma once

#include <string_view>

#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"

namespace lumacet {

// What the user reads for a layout family and a board size.
std::string_view familyName(const AppStrings& strings, LayoutFamily family);
std::string_view sizeLabel(const AppStrings& strings, BoardSize size);

}  // namespace lumacet
