/*
 * Supplies the exact colours that screenshot pixels are compared with. The scheme and the success
 * green both start from one seed, so changing it shifts the two together. Name lookups work on
 * whichever scheme the caller passes in and give colours without alpha.
 */
#include "e2e/tools/board_probe/scheme_colors.h"

#include <map>

#include "toolkit/material/color/harmonize.h"

namespace probe {

namespace {

constexpr uint32_t kSeed = 0xFF3D5AFE;
constexpr uint32_t kSuccess = 0xFF4CAF50;

}  // namespace

ui::ColorScheme programScheme(ui::Brightness brightness) {
  return ui::ColorScheme::fromSeed(kSeed, brightness);
}

ui::CustomColorGroup programSuccess(ui::Brightness brightness) {
  return ui::CustomColorGroup::fromColor(ui::harmonize(kSuccess, kSeed), brightness);
}

std::optional<uint32_t> colorByName(const ui::ColorScheme& scheme, const std::string& name) {
  if (name.size() == 7 && name[0] == '#') {
    // "#FF8000" loses its first character and is read as hexadecimal, giving 0xFF8000. The scheme
    // plays no part, and stoul throws if no digits can be read.
    return static_cast<uint32_t>(std::stoul(name.substr(1), nullptr, 16));
  }
  const std::map<std::string, uint32_t> roles = {
      {"primary", scheme.primary},
      {"onPrimary", scheme.onPrimary},
      {"primaryContainer", scheme.primaryContainer},
      {"onPrimaryContainer", scheme.onPrimaryContainer},
      {"secondaryContainer", scheme.secondaryContainer},
      {"tertiaryContainer", scheme.tertiaryContainer},
      {"error", scheme.error},
      {"errorContainer", scheme.errorContainer},
      {"onSurfaceVariant", scheme.onSurfaceVariant},
      {"surface", scheme.surface},
      {"surfaceContainerLowest", scheme.surfaceContainerLowest},
      {"surfaceContainerLow", scheme.surfaceContainerLow},
      {"surfaceContainer", scheme.surfaceContainer},
      {"surfaceContainerHigh", scheme.surfaceContainerHigh},
      {"surfaceContainerHighest", scheme.surfaceContainerHighest},
      {"outline", scheme.outline},
      {"outlineVariant", scheme.outlineVariant},
  };
  const auto found = roles.find(name);
  if (found == roles.end()) return std::nullopt;
  // Drops the alpha byte, as in 0xFF3D5AFE to 0x3D5AFE; Image::at returns pixels without one, so
  // an unmasked colour would match none.
  return found->second & 0xFFFFFFu;
}

}  // namespace probe
