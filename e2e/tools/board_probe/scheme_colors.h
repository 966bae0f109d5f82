#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/material/color/color_scheme.h"
#include "toolkit/material/color/custom_color.h"

namespace probe {

// The program's colour scheme for one brightness, from its seed colour.
ui::ColorScheme programScheme(ui::Brightness brightness);
// The program's green for tested keys, turned toward its seed colour.
ui::CustomColorGroup programSuccess(ui::Brightness brightness);

// A role name of the scheme ("primary", "outlineVariant", ...) or a literal
// "#RRGGBB", as 0xRRGGBB; absent for an unknown name.
std::optional<uint32_t> colorByName(const ui::ColorScheme& scheme, const std::string& name);

}  // namespace probe
