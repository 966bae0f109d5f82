/*
 * Centres a glyph in a fixed square with round press feedback, and wraps it in a tooltip if there
 * is text for one. One colour, the caller's or the theme's, serves both glyph and highlight.
 */
#include "toolkit/material/widgets/icon_button.h"

#include "toolkit/layout/align.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/material/widgets/tooltip.h"
#include "toolkit/widgets/icon.h"

namespace ui {

Widget IconButton::build(BuildContext& context) const {
  const Theme& theme = Theme::of(context);
  Color color = options_.color.value_or(Color(theme.colors.onSurfaceVariant));
  // Half the size as radius, 20 of 40, makes the highlight a circle.
  Widget button =
      InkArea({.onTap = options_.onPressed, .highlight = color, .radius = size / 2},
              SizedBox({size, size}, Center(Icon(options_.icon, options_.iconSize, color))));
  if (options_.tooltip.empty()) return button;
  return Tooltip(options_.tooltip, button);
}

}  // namespace ui
