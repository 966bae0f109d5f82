#pragma once

#include <string>
#include <string_view>

#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/widget.h"

namespace lumacet {

// What a cap's tooltip shows: the key's name and HID code, its figures so far
// and whether it is marked faulty. It follows the diagnostics while shown.
ui::Widget keyFigures(ui::BuildContext& context, std::string_view id);

// The key's cap label, or its id where the cap is blank (the space bar).
std::string keyName(const KeyLayout& layout, std::string_view id);
// A duration as whole milliseconds with the language's unit.
std::string millisText(const AppStrings& strings, double ms);

}  // namespace lumacet
