#pragma once

#include <cstdint>

#include "toolkit/material/theme/theme.h"

namespace morvek {

// The frame's light and dark themes: the same settings on colours generated
// from the maker's indigo seed, differing only in brightness.
class MorvekTheme {
 public:
  static constexpr uint32_t seedColor = 0xFF3D5AFE;

  static ui::Theme light();
  static ui::Theme dark();

 private:
  static ui::Theme base(ui::Brightness brightness);
};

}  // namespace morvek
