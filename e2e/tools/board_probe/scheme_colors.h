#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/material/color/color_scheme.h"

namespace probe {

// The program's colour scheme for one brightness, from its seed colour.
ui::ColorScheme programScheme(ui::Brightness brightness);

// A role name of the scheme ("primary", "outlineVariant", ...) or a literal
// "#RRGGBB", as 0xRRGGBB; absent for an unknown name.
std::optional<uint32_t> colorByName(const ui::ColorScheme& scheme, const std::string& name);

}  // namespace probe
