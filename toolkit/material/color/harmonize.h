#pragma once

#include <cstdint>

namespace ui {

// designColor with its hue turned toward sourceColor's by half their difference, at most
// 15 degrees, keeping its chroma and tone: an app's own colour that sits well beside a
// scheme made from sourceColor.
uint32_t harmonize(uint32_t designColor, uint32_t sourceColor);

}  // namespace ui
