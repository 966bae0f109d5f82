/*
 * Draws the theme's card settings behind a child, adding a glow in the scheme's shadow colour only
 * for a positive elevation.
 */
#include "toolkit/material/widgets/card.h"

#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/decorated_box.h"

namespace ui {

Widget Card::build(BuildContext& context) const {
  const Theme& theme = Theme::of(context);
  const CardTheme& card = theme.card;
  BoxDecoration look;
  look.color = card.color;
  look.radius = card.radius;
  look.border = card.border;
  if (card.elevation > 0) {
    look.glow = Glow{Color(theme.colors.shadow).withOpacity(0.15), 2 * card.elevation, 0};
  }
  // The child is clipped to the card's own radius, or its corners would cover the rounded ones.
  return DecoratedBox(look, ClipRounded(card.radius, child_));
}

}  // namespace ui
