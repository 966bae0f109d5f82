/*
 * Builds outlined and text buttons through one function that differs only in side padding and
 * border. The label, icon and highlight share the scheme's primary colour. Taps and feedback are
 * left to InkArea, so a button with no onPressed is inert but keeps its colours.
 */
#include "toolkit/material/widgets/buttons.h"

#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/icon.h"
#include "toolkit/widgets/text.h"

namespace ui {

namespace {

constexpr double height = 40;
constexpr double iconSize = 18;

Widget button(BuildContext& context, const ButtonOptions& options, bool outlined) {
  const Theme& theme = Theme::of(context);
  Color color = theme.colors.primary;
  std::vector<Widget> content;
  if (options.icon) {
    content.push_back(Icon(*options.icon, iconSize, color));
    content.push_back(SizedBox({8, {}}));
  }
  content.push_back(Text(options.label, theme.text.labelLarge.withColor(color)));
  // Start and end padding: outlined 24 and 24, or 16 and 24 with an icon; text 12 and 12, or 12
  // and 16 with an icon.
  double start = outlined ? (options.icon ? 16 : 24) : 12;
  double end = outlined ? 24 : (options.icon ? 16 : 12);
  FlexOptions row;
  // Centring shows only when the parent makes the button wider than its content; otherwise the
  // minimum size keeps the row tight.
  row.main = MainAxisAlignment::center;
  row.size = MainAxisSize::min;
  BoxDecoration outline;
  outline.radius = theme.buttons.radius;
  if (outlined) outline.border = Border{theme.colors.outline, 1};
  // InkArea goes outermost so that the padding is clickable too, and it gets the outline's radius
  // so that the tint follows the same corners.
  return InkArea(
      {.onTap = options.onPressed, .highlight = color, .radius = theme.buttons.radius},
      DecoratedBox(outline, SizedBox({{}, height}, Padding(EdgeInsets{start, 0, end, 0},
                                                           Row(std::move(content), row)))));
}

}  // namespace

Widget OutlinedButton::build(BuildContext& context) const {
  return button(context, options_, true);
}

Widget TextButton::build(BuildContext& context) const { return button(context, options_, false); }

}  // namespace ui
