#pragma once

#include <cstdint>

#include "toolkit/material/theme/theme.h"

namespace morvek {

// The frame's light and dark themes: the same settings on colours generated
// from the maker's indigo seed, differing only in brightness.
class MorvekTheme {
 public:
  static constexpr uint32_t seedColor = 0xFF3D5AFE;
  // The green of work that passed, before it is turned toward the seed.
  static constexpr uint32_t successColor = 0xFF4CAF50;

  static ui::Theme light();
  static ui::Theme dark();

 private:
  static ui::Theme base(ui::Brightness brightness);
};

}  // namespace morvek
