/*
 * Lays out a title and actions in a row and fades the fill behind them as content scrolls under
 * the bar. Build turns the scroll state into a target of 0 or 1, and AnimatedValue moves toward
 * it, calling the builder with the amount in between.
 */
#include "toolkit/material/widgets/header_bar.h"

#include <chrono>

#include "toolkit/animation/animated_value.h"
#include "toolkit/layout/align.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/scroll_watch.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/decorated_box.h"

namespace ui {
namespace {

// How far the bar has gone from its own fill to its scrolled-under fill, 0 to 1.
struct Lift {
  // The fraction is animated rather than the colour, so at 0.5 the fill is halfway between
  // whatever two fills the theme gives.
  double amount = 0;
  friend bool operator==(Lift, Lift) = default;
};

Lift lerp(Lift from, Lift to, double t) { return {from.amount + (to.amount - from.amount) * t}; }

constexpr std::chrono::milliseconds kLiftDuration{200};

}  // namespace

Widget HeaderBar::build(BuildContext& context) const {
  const Theme& theme = Theme::of(context);
  // Outside a ScrollWatch there may be no ScrolledUnder to depend on, so find is asked first and
  // the bar then keeps its plain fill.
  const bool scrolledUnder =
      context.find<ScrolledUnder>() && context.dependOn<ScrolledUnder>().value;
  std::vector<Widget> row{Expanded(Align(Alignment::centerLeft, options_.title))};
  row.insert(row.end(), options_.actions.begin(), options_.actions.end());
  const Widget bar =
      SizedBox({{}, theme.headerBar.height}, Padding(EdgeInsets{16, 0, 8, 0}, Row(std::move(row))));
  // The builder runs after build has returned, so it holds its own copies of the settings and of
  // the finished row.
  const HeaderBarTheme look = theme.headerBar;
  return AnimatedValue<Lift>(
      Lift{scrolledUnder ? 1.0 : 0.0}, kLiftDuration, [bar, look](BuildContext&, const Lift& lift) {
        BoxDecoration background;
        background.color = ui::lerp(look.background, look.scrolledUnderBackground, lift.amount);
        return DecoratedBox(background, bar);
      });
}

}  // namespace ui
