/*
 * Derives a full theme from one seed colour and blends two themes for an animated switch. Each
 * blend starts as a copy of the target and then overwrites the colours, so sizes, flags and
 * brightness are the target's from the first step. Widgets read the current theme through
 * Theme::of.
 */
#include "toolkit/material/theme/theme.h"

#include <cstddef>

#include "toolkit/widgets/build_context.h"

namespace ui {

namespace {

constexpr uint32_t ColorScheme::*colorRoles[] = {
    &ColorScheme::primary,
    &ColorScheme::onPrimary,
    &ColorScheme::primaryContainer,
    &ColorScheme::onPrimaryContainer,
    &ColorScheme::secondary,
    &ColorScheme::onSecondary,
    &ColorScheme::secondaryContainer,
    &ColorScheme::onSecondaryContainer,
    &ColorScheme::tertiary,
    &ColorScheme::onTertiary,
    &ColorScheme::tertiaryContainer,
    &ColorScheme::onTertiaryContainer,
    &ColorScheme::error,
    &ColorScheme::onError,
    &ColorScheme::errorContainer,
    &ColorScheme::onErrorContainer,
    &ColorScheme::surface,
    &ColorScheme::onSurface,
    &ColorScheme::onSurfaceVariant,
    &ColorScheme::surfaceContainerLowest,
    &ColorScheme::surfaceContainerLow,
    &ColorScheme::surfaceContainer,
    &ColorScheme::surfaceContainerHigh,
    &ColorScheme::surfaceContainerHighest,
    &ColorScheme::outline,
    &ColorScheme::outlineVariant,
    &ColorScheme::inverseSurface,
    &ColorScheme::inversePrimary,
    &ColorScheme::shadow,
    &ColorScheme::scrim,
    &ColorScheme::surfaceTint,
};
// Counts the uint32_t slots from primary to the end of ColorScheme, so primary must stay the first
// colour and nothing but colours may follow it. A colour added there but not listed above stops
// the build. Only the number is compared, not the names.
static_assert(sizeof(colorRoles) / sizeof(colorRoles[0]) ==
                  (sizeof(ColorScheme) - offsetof(ColorScheme, primary)) / sizeof(uint32_t),
              "every colour role of the scheme animates");

ColorScheme lerp(const ColorScheme& from, const ColorScheme& to, double t) {
  ColorScheme result = to;
  // The roles are packed integers, so they are wrapped in Color to pick the colour blend; blending
  // the raw numbers would carry from one channel into the next.
  for (auto role : colorRoles) result.*role = lerp(Color(from.*role), Color(to.*role), t).argb;
  return result;
}

CustomColorGroup lerp(const CustomColorGroup& from, const CustomColorGroup& to, double t) {
  CustomColorGroup result = to;
  for (auto role : {&CustomColorGroup::color, &CustomColorGroup::onColor,
                    &CustomColorGroup::colorContainer, &CustomColorGroup::onColorContainer}) {
    result.*role = lerp(Color(from.*role), Color(to.*role), t).argb;
  }
  return result;
}

}  // namespace

Theme Theme::fromSeed(uint32_t seedColor, Brightness brightness) {
  ColorScheme colors = ColorScheme::fromSeed(seedColor, brightness);
  Theme theme{};
  // The component colours below are copies of scheme roles. An app that later changes theme.colors
  // must also change the text, background, card or divider colours that should follow.
  theme.colors = colors;
  theme.text = TextTheme::standard(colors.onSurface);
  theme.screenBackground = colors.surface;
  theme.headerBar.background = colors.surface;
  theme.headerBar.scrolledUnderBackground = colors.surfaceContainer;
  theme.card.color = colors.surfaceContainerLow;
  theme.divider.color = colors.outlineVariant;
  return theme;
}

const Theme& Theme::of(BuildContext& context) { return context.dependOn<Theme>(); }

// A colour added to Theme or to a component's settings needs its own line here, or it takes the
// target's value at once instead of moving.
Theme lerp(const Theme& from, const Theme& to, double t) {
  Theme result = to;
  result.colors = lerp(from.colors, to.colors, t);
  result.success = lerp(from.success, to.success, t);
  result.text = lerp(from.text, to.text, t);
  result.screenBackground = lerp(from.screenBackground, to.screenBackground, t);
  result.headerBar.background = lerp(from.headerBar.background, to.headerBar.background, t);
  result.headerBar.scrolledUnderBackground =
      lerp(from.headerBar.scrolledUnderBackground, to.headerBar.scrolledUnderBackground, t);
  result.card.color = lerp(from.card.color, to.card.color, t);
  // A border colour can move only when both themes have a border. Otherwise the target's state
  // holds from the start: its border appears, or the old one is gone, at once. The width is the
  // target's either way.
  if (from.card.border && to.card.border) {
    result.card.border->color = lerp(from.card.border->color, to.card.border->color, t);
  }
  result.divider.color = lerp(from.divider.color, to.divider.color, t);
  return result;
}

}  // namespace ui
