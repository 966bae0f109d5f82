/*
 * Checks how a theme gets its colours, how its type scale is laid out and how two themes blend.
 * One suite runs for both brightnesses and compares text and component colours with the scheme
 * that the same seed gives. The scale test takes its expected steps from a table, and the blend
 * test compares a mixed theme field by field with blends of its two ends. No view is built: themes
 * are plain values here.
 */
#include <gtest/gtest.h>

#include "toolkit/material/theme/theme.h"
#include "toolkit/tests/material_test_app.h"

namespace ui {
namespace {

class ThemeFromSeed : public ::testing::TestWithParam<Brightness> {};

TEST_P(ThemeFromSeed, TakesItsTextAndComponentColoursFromTheScheme) {
  Theme theme = Theme::fromSeed(testing::seed, GetParam());
  const ColorScheme& colors = theme.colors;
  EXPECT_EQ(colors, ColorScheme::fromSeed(testing::seed, GetParam()));
  EXPECT_EQ(theme.brightness(), GetParam());
  for (const TextStyle* style :
       {&theme.text.headlineSmall, &theme.text.titleMedium, &theme.text.bodyMedium,
        &theme.text.bodySmall, &theme.text.labelLarge, &theme.text.labelMedium,
        &theme.text.labelSmall}) {
    // The scheme holds raw ARGB numbers while the styles hold Color values, so the number is
    // wrapped before the comparison.
    EXPECT_EQ(style->color, Color(colors.onSurface));
  }
  EXPECT_EQ(theme.screenBackground, Color(colors.surface));
  EXPECT_EQ(theme.headerBar.background, Color(colors.surface));
  EXPECT_EQ(theme.card.color, Color(colors.surfaceContainerLow));
  EXPECT_EQ(theme.divider.color, Color(colors.outlineVariant));
  // The two brightnesses must not share surfaces.
  Theme other = Theme::fromSeed(
      testing::seed, GetParam() == Brightness::light ? Brightness::dark : Brightness::light);
  EXPECT_NE(theme.screenBackground, other.screenBackground);
  EXPECT_NE(theme.text.bodyMedium.color, other.text.bodyMedium.color);
}

INSTANTIATE_TEST_SUITE_P(Brightnesses, ThemeFromSeed,
                         ::testing::Values(Brightness::light, Brightness::dark));

TEST(TextTheme, FollowsTheStandardTypeScale) {
  struct Step {
    const char* role;
    TextStyle style;
    double size, lineHeight;
    int weight;
    double letterSpacing;
  };
  TextTheme text = TextTheme::standard(0xFF112233);
  Step steps[] = {
      {"headlineSmall", text.headlineSmall, 24, 32, 400, 0},
      {"titleMedium", text.titleMedium, 16, 24, 500, 0.15},
      {"bodyMedium", text.bodyMedium, 14, 20, 400, 0.25},
      {"bodySmall", text.bodySmall, 12, 16, 400, 0.4},
      {"labelLarge", text.labelLarge, 14, 20, 500, 0.1},
      {"labelMedium", text.labelMedium, 12, 16, 500, 0.5},
      {"labelSmall", text.labelSmall, 11, 16, 500, 0.5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.role);
    EXPECT_EQ(step.style.size, step.size);
    // A style's lineHeight is a multiple of its size, while the table gives the height itself: for
    // headlineSmall, 24 × 4/3 is 32. Ratios such as 20/14 have no exact double, hence the tolerant
    // comparison.
    EXPECT_DOUBLE_EQ(step.style.size * step.style.lineHeight, step.lineHeight);
    EXPECT_EQ(step.style.weight, step.weight);
    EXPECT_DOUBLE_EQ(step.style.letterSpacing, step.letterSpacing);
    EXPECT_EQ(step.style.color, Color(0xFF112233));
    EXPECT_TRUE(step.style.family.empty());
  }
}

TEST(ThemeLerp, MovesEveryColourAndKeepsTheTargetsSettings) {
  Theme from = Theme::fromSeed(testing::seed, Brightness::light);
  Theme to = Theme::fromSeed(testing::seed, Brightness::dark);
  // Changed in the target alone, so that the blend has to show 10 and not a value halfway between
  // the two radii.
  to.buttons.radius = 10;
  // The border is optional. Both themes get one, so that there are two colours to blend and a
  // value to read through half.card.border below.
  to.card.border = Border{to.colors.outlineVariant, 1};
  from.card.border = Border{from.colors.outlineVariant, 1};

  Theme half = lerp(from, to, 0.5);
  EXPECT_EQ(half.colors.primary,
            lerp(Color(from.colors.primary), Color(to.colors.primary), 0.5).argb);
  EXPECT_EQ(half.colors.surfaceTint,
            lerp(Color(from.colors.surfaceTint), Color(to.colors.surfaceTint), 0.5).argb);
  EXPECT_EQ(half.text.labelSmall.color,
            lerp(from.text.labelSmall.color, to.text.labelSmall.color, 0.5));
  EXPECT_EQ(half.screenBackground, lerp(from.screenBackground, to.screenBackground, 0.5));
  EXPECT_EQ(half.card.border->color, lerp(from.card.border->color, to.card.border->color, 0.5));
  EXPECT_EQ(half.buttons.radius, 10);
  EXPECT_EQ(half.colors.brightness, Brightness::dark);
  EXPECT_EQ(lerp(from, to, 1.0), to);
  // At 0 the colours and text are compared, not the whole theme, because settings such as the
  // button radius follow the target.
  Theme start = lerp(from, to, 0.0);
  EXPECT_EQ(start.colors.surface, from.colors.surface);
  EXPECT_EQ(start.text, from.text);
}

}  // namespace
}  // namespace ui
