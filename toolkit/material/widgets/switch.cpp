/*
 * Draws a switch from two decorated boxes and makes the track, or the whole row when there is a
 * label, tappable. It holds no changing state: a tap reports the opposite of the value it was
 * built with, and the picture changes only when the owner builds it again with the new value.
 */
#include "toolkit/material/widgets/switch.h"

#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/layout/stack.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/text.h"

namespace ui {

namespace {

constexpr double outlineWidth = 2;
constexpr double onThumb = 24;
constexpr double offThumb = 16;

// On, the middle is 52 - 16 = 36, so the thumb of 24 starts at 24, with 4 above it. Off, the thumb
// of 16 starts at 8, with 8 above it.
Widget track(const ColorScheme& colors, bool on) {
  const double thumb = on ? onThumb : offThumb;
  // The thumb's middle sits half a track height in from its end.
  const double middle = on ? Switch::trackWidth - Switch::trackHeight / 2 : Switch::trackHeight / 2;
  BoxDecoration body{.color = on ? colors.primary : colors.surfaceContainerHighest,
                     .radius = Switch::trackHeight / 2};
  if (!on) body.border = Border{colors.outline, outlineWidth};
  return SizedBox(
      {Switch::trackWidth, Switch::trackHeight},
      Stack({Positioned({.left = 0, .top = 0, .right = 0, .bottom = 0}, DecoratedBox(body)),
             Positioned({.left = middle - thumb / 2,
                         .top = (Switch::trackHeight - thumb) / 2,
                         .width = thumb,
                         .height = thumb},
                        DecoratedBox({.color = on ? colors.onPrimary : colors.outline,
                                      .radius = thumb / 2}))}));
}

}  // namespace

Widget Switch::build(BuildContext& context) const {
  const Theme& theme = Theme::of(context);
  std::function<void()> toggle;
  if (options_.onChanged) {
    // The value is fixed at build time, so two taps before a rebuild both report the same new
    // value.
    toggle = [onChanged = options_.onChanged, value = options_.value] { onChanged(!value); };
  }
  Widget body = track(theme.colors, options_.value);
  if (!options_.label.empty()) {
    body =
        Padding(EdgeInsets{0, 4, 0, 4}, Row({Expanded(Text(options_.label, theme.text.bodyMedium)),
                                             SizedBox({.width = 12}), body}));
  }
  return InkArea({.onTap = toggle, .highlight = theme.colors.onSurface, .radius = 8}, body);
}

}  // namespace ui
