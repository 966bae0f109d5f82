#include "frame/src/ui/theme.h"

#include <gtest/gtest.h>

namespace morvek {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb channels(uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

// Tested keys are drawn in the success container colours: a green fill, a pale one
// in the light theme and a deep one in the dark theme, with a label of the same green
// far darker or lighter than the fill.
TEST(MorvekTheme, SuccessIsAGreenTurnedSlightlyTowardTheIndigoSeed) {
  const struct {
    const char* name;
    ui::Theme theme;
    bool paleFill;
  } cases[] = {{"light", MorvekTheme::light(), true}, {"dark", MorvekTheme::dark(), false}};
  for (const auto& c : cases) {
    const Rgb fill = channels(c.theme.success.colorContainer);
    const Rgb label = channels(c.theme.success.onColorContainer);
    EXPECT_GT(fill.g, fill.r) << c.name;
    EXPECT_GT(fill.g, fill.b) << c.name;
    // Turned toward blue, away from yellow: more blue than red.
    EXPECT_GT(fill.b, fill.r) << c.name;
    EXPECT_EQ(fill.g > 160, c.paleFill) << c.name;
    EXPECT_GT(std::abs(label.g - fill.g), 120) << c.name;
    EXPECT_NE(c.theme.success.colorContainer, c.theme.colors.primaryContainer) << c.name;
  }
}

}  // namespace
}  // namespace morvek
