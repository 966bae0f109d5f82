/*
 * Compares the schemes generated from one seed colour, light and dark, with reference values in a
 * JSON file. A table maps each role name in the file to a ColorScheme member, so one loop checks
 * them all and names the role that differs. Colours are compared as "#RRGGBB" text, and alpha is
 * checked apart.
 */
#include "toolkit/material/color/color_scheme.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace ui {
namespace {

// The keys must be spelled as in the reference file, and a role added to one side alone makes the
// test fail.
const std::map<std::string, uint32_t ColorScheme::*> kRoles{
    {"primary", &ColorScheme::primary},
    {"onPrimary", &ColorScheme::onPrimary},
    {"primaryContainer", &ColorScheme::primaryContainer},
    {"onPrimaryContainer", &ColorScheme::onPrimaryContainer},
    {"secondary", &ColorScheme::secondary},
    {"onSecondary", &ColorScheme::onSecondary},
    {"secondaryContainer", &ColorScheme::secondaryContainer},
    {"onSecondaryContainer", &ColorScheme::onSecondaryContainer},
    {"tertiary", &ColorScheme::tertiary},
    {"onTertiary", &ColorScheme::onTertiary},
    {"tertiaryContainer", &ColorScheme::tertiaryContainer},
    {"onTertiaryContainer", &ColorScheme::onTertiaryContainer},
    {"error", &ColorScheme::error},
    {"onError", &ColorScheme::onError},
    {"surface", &ColorScheme::surface},
    {"onSurface", &ColorScheme::onSurface},
    {"onSurfaceVariant", &ColorScheme::onSurfaceVariant},
    {"surfaceContainerLowest", &ColorScheme::surfaceContainerLowest},
    {"surfaceContainerLow", &ColorScheme::surfaceContainerLow},
    {"surfaceContainer", &ColorScheme::surfaceContainer},
    {"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh},
    {"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest},
    {"outline", &ColorScheme::outline},
    {"outlineVariant", &ColorScheme::outlineVariant},
    {"inverseSurface", &ColorScheme::inverseSurface},
    {"inversePrimary", &ColorScheme::inversePrimary},
    {"shadow", &ColorScheme::shadow},
    {"scrim", &ColorScheme::scrim},
    {"surfaceTint", &ColorScheme::surfaceTint},
};

// Skips the leading "#" and makes the colour opaque: "#3D5AFE" gives 0xFF3D5AFE.
uint32_t parseHex(const std::string& text) {
  return 0xFF000000u | static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

std::string hex(uint32_t argb) {
  // Room for "#", six digits and the terminating zero; the mask below keeps the number to six
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", argb & 0xFFFFFFu);
  return text;
}

// Reference colours of the seed 0xFF3D5AFE, one object of roles per brightness.
TEST(ColorSchemeFromSeed, MatchesReferenceColoursExactly) {
  std::ifstream file(LUMACET_TOOLKIT_TEST_DATA "/color-scheme-seed-3D5AFE.json");
  ASSERT_TRUE(file) << "reference colours not found";
  const nlohmann::json reference = nlohmann::json::parse(file);
  const uint32_t seed = parseHex(reference.at("seed").get<std::string>());
  // Stops here if the file belongs to another seed, as each comparison below would then be
  // meaningless.
  ASSERT_EQ(seed, 0xFF3D5AFEu);

  for (const auto& [name, brightness] :
       {std::pair{"light", Brightness::light}, std::pair{"dark", Brightness::dark}}) {
    const ColorScheme scheme = ColorScheme::fromSeed(seed, brightness);
    EXPECT_EQ(scheme.brightness, brightness);
    const nlohmann::json& roles = reference.at(name);
    // JSON keys are distinct and each is looked up below, so equal counts mean that no role of the
    // table is absent from the file.
    EXPECT_EQ(roles.size(), kRoles.size()) << name;
    for (const auto& [role, value] : roles.items()) {
      const auto member = kRoles.find(role);
      if (member == kRoles.end()) {
        ADD_FAILURE() << name << ": no role " << role;
        // Without this the end iterator would be dereferenced below.
        continue;
      }
      EXPECT_EQ(hex(scheme.*(member->second)), value.get<std::string>()) << name << " " << role;
      // hex() drops the alpha, so a see-through colour would pass the comparison above.
      EXPECT_EQ(scheme.*(member->second) >> 24, 0xFFu) << name << " " << role;
    }
  }
}

}  // namespace
}  // namespace ui
