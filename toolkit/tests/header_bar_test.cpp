/*
 * Checks that a header bar changes its fill while content is hidden above a scroll area in the
 * same ScrollWatch, and changes back at the top. The tests build a page, turn the wheel over its
 * list, move the test clock and read the bar's colour from the recorded paint operations. Expected
 * colours come from a theme built from the test seed.
 */
#include "toolkit/material/widgets/header_bar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "toolkit/layout/flex.h"
#include "toolkit/layout/scroll_area.h"
#include "toolkit/layout/scroll_watch.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/tests/material_test_app.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using testing::TestView;

// The bar takes 56 of the 300, so the list shows 244 of its 1000 and can scroll by at most 756.
constexpr Size kView{400, 300};

// A bar over a list four times as tall as the room under it.
Widget page(bool watched, ScrollAnchor anchor = ScrollAnchor::top) {
  const Widget column =
      Column({HeaderBar({}), Expanded(ScrollArea(SizedBox({.height = 1000}), anchor))},
             {.cross = CrossAxisAlignment::stretch});
  return watched ? ScrollWatch(column) : column;
}

// Finds the bar by its exact rectangle, since its colour is what is being tested. Without such a
// fill the result is empty and equals no colour.
std::optional<Color> barFill(const TestView& view) {
  for (const testing::PaintOp& op : view.canvas().ops()) {
    if (op.kind == testing::OpKind::fill && op.rect == Rect{0, 0, kView.width, 56}) {
      return op.color;
    }
  }
  return std::nullopt;
}

class HeaderBarTest : public ::testing::Test {
 protected:
  const Theme theme = Theme::fromSeed(testing::seed, Brightness::light);
  const Color flat = theme.headerBar.background;
  const Color lifted = theme.headerBar.scrolledUnderBackground;

  // The point lies below the bar, over the list; the pump then draws the new offset.
  static void wheel(TestView& view, double dy) {
    view.pointer(ENGINE_POINTER_SCROLL, {200, 200}, ENGINE_BUTTON_NONE, dy);
    view.pump();
  }
  static void wait(TestView& view, std::chrono::milliseconds time) {
    view.advance(time);
    view.pump();
  }
};

TEST_F(HeaderBarTest, TakesTheScrolledUnderFillWhileContentIsHiddenAboveAndGivesItBack) {
  TestView view(MaterialApp(testing::appOptions([](BuildContext&) { return page(true); })), kView);
  view.frame();
  ASSERT_NE(flat, lifted);
  EXPECT_EQ(barFill(view), flat);
  // The offsets reached are 40, 240, 0 (stopped at the top), 0 again and 1, so a single pixel
  // hidden is enough for the lifted fill.
  const struct {
    double dy;
    Color settled;
  } steps[] = {{40, lifted}, {200, lifted}, {-500, flat}, {-10, flat}, {1, lifted}};
  Color shown = flat;
  for (const auto& step : steps) {
    wheel(view, step.dy);
    // The wait is split in two: a change must be under way at 100 ms and over by 200 ms.
    wait(view, 100ms);
    if (step.settled != shown) {
      // Half way through a brief change, not a jump.
      EXPECT_NE(barFill(view), shown) << step.dy;
      EXPECT_NE(barFill(view), step.settled) << step.dy;
    }
    wait(view, 100ms);
    EXPECT_EQ(barFill(view), step.settled) << step.dy;
    shown = step.settled;
  }
}

TEST_F(HeaderBarTest, FollowsWhereEachAreaInsideItsWatchStands) {
  const struct {
    const char* name;
    bool watched;
    ScrollAnchor anchor;
    double dy;
    Color settled;
  } cases[] = {
      // Anchored at its bottom, the list starts with its top hidden.
      {"bottom-anchored", true, ScrollAnchor::bottom, 0, lifted},
      {"bottom-anchored scrolled to its top", true, ScrollAnchor::bottom, -2000, flat},
      {"outside a watch", false, ScrollAnchor::top, 300, flat},
  };
  for (const auto& c : cases) {
    TestView view(
        MaterialApp(testing::appOptions([&c](BuildContext&) { return page(c.watched, c.anchor); })),
        kView);
    view.frame();
    if (c.dy != 0) wheel(view, c.dy);
    // Two rounds, because a change that only starts in the first pump needs the second to finish.
    wait(view, 200ms);
    wait(view, 200ms);
    EXPECT_EQ(barFill(view), c.settled) << c.name;
  }
}

}  // namespace
}  // namespace ui
