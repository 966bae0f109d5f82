#include <gtest/gtest.h>

#include <chrono>

#include "toolkit/layout/align.h"
#include "toolkit/layout/flex.h"
#include "toolkit/material/widgets/buttons.h"
#include "toolkit/material/widgets/icon_button.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/material/widgets/tooltip.h"
#include "toolkit/tests/material_test_app.h"
#include "toolkit/widgets/icons.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using testing::glyphAt;
using testing::TestView;
using testing::textAt;

TEST(Tooltip, AppearsUnderItsButtonAfterTheDelayAndGoesWhenThePointerLeaves) {
  int presses = 0;
  TestView view{MaterialApp(testing::appOptions([&](BuildContext&) -> Widget {
    return Center(IconButton(
        {.icon = icons::refresh, .onPressed = [&] { ++presses; }, .tooltip = "Start over"}));
  }))};
  view.frame();
  Offset button = glyphAt(view, icons::refresh);
  view.pointer(ENGINE_POINTER_MOVE, button);
  view.pump();
  view.advance(Tooltip::waitDuration - 1ms);
  view.pump();
  EXPECT_EQ(view.canvas().findText("Start over"), nullptr) << "shown before its delay";
  view.advance(1ms);
  ASSERT_TRUE(view.pump());
  const testing::PaintOp* tip = view.canvas().findText("Start over");
  ASSERT_NE(tip, nullptr);
  EXPECT_GT(tip->rect.y, button.y + IconButton::size / 2 - 1);
  EXPECT_NEAR(tip->rect.center().x, button.x, 0.5);

  view.pointer(ENGINE_POINTER_MOVE, {5, 5});
  view.pump();
  EXPECT_EQ(view.canvas().findText("Start over"), nullptr);
  view.advance(Tooltip::waitDuration);
  view.pump();
  EXPECT_EQ(view.canvas().findText("Start over"), nullptr) << "came back after leaving";
}

TEST(Tooltip, APressHidesItUntilThePointerComesBack) {
  int presses = 0;
  TestView view{MaterialApp(testing::appOptions([&](BuildContext&) -> Widget {
    return Center(IconButton(
        {.icon = icons::refresh, .onPressed = [&] { ++presses; }, .tooltip = "Start over"}));
  }))};
  view.frame();
  Offset button = glyphAt(view, icons::refresh);
  auto rest = [&] {
    view.pump();
    view.advance(Tooltip::waitDuration);
    view.pump();
    return view.canvas().findText("Start over") != nullptr;
  };
  view.pointer(ENGINE_POINTER_MOVE, button);
  ASSERT_TRUE(rest());
  view.tap(button);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(rest()) << "still shown over a pressed button";
  view.pointer(ENGINE_POINTER_MOVE, {5, 5});
  view.pointer(ENGINE_POINTER_MOVE, button);
  EXPECT_TRUE(rest());
}

TEST(Buttons, ShowThePointingHandAndAHoverTintAndReportPresses) {
  int pressed = 0;
  MaterialAppOptions options = testing::appOptions([&](BuildContext&) -> Widget {
    return Center(OutlinedButton(
        {.label = "Reset", .onPressed = [&] { ++pressed; }, .icon = icons::refresh}));
  });
  options.theme.buttons.radius = 10;
  TestView view{MaterialApp(options)};
  view.frame();
  Theme theme = options.theme;

  auto strokes = view.canvas().ofKind(testing::OpKind::stroke);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0]->color, Color(theme.colors.outline));
  double outlineMiddle = strokes[0]->rect.center().y;
  // The icon before the label, both in the primary colour.
  const testing::PaintOp* label = view.canvas().findText("Reset");
  const testing::PaintOp* icon = view.canvas().findText(utf8(icons::refresh));
  ASSERT_TRUE(label && icon);
  EXPECT_LT(icon->rect.right(), label->rect.x);
  EXPECT_EQ(label->color, Color(theme.colors.primary));
  EXPECT_EQ(icon->spec.size, 18);
  Offset middle = label->rect.center();  // the ops go with the next frame

  Color hover = Color(theme.colors.primary).withOpacity(InkArea::hoverOpacity);
  EXPECT_TRUE(view.canvas().fillsOf(hover).empty());
  view.pointer(ENGINE_POINTER_MOVE, middle);
  view.pump();
  EXPECT_EQ(view.cursor(), ENGINE_CURSOR_CLICK);
  // The tint fills the button: rounded by the theme, 40 high, under the outline.
  auto tint = view.canvas().fillsOf(hover);
  ASSERT_EQ(tint.size(), 1u);
  EXPECT_EQ(tint[0]->radius, 10);
  EXPECT_EQ(tint[0]->rect.height, 40);
  EXPECT_NEAR(tint[0]->rect.center().y, outlineMiddle, 0.01);
  view.tap(middle);
  EXPECT_EQ(pressed, 1);
  view.pointer(ENGINE_POINTER_MOVE, {5, 5});
  view.pump();
  EXPECT_EQ(view.cursor(), ENGINE_CURSOR_BASIC);
  EXPECT_TRUE(view.canvas().fillsOf(hover).empty());
}

TEST(Buttons, WithoutAnActionTheyStayInert) {
  TestView view{MaterialApp(testing::appOptions(
      [](BuildContext&) -> Widget { return Center(TextButton({.label = "Later"})); }))};
  view.frame();
  view.pointer(ENGINE_POINTER_MOVE, textAt(view, "Later"));
  view.pump();
  EXPECT_EQ(view.cursor(), ENGINE_CURSOR_BASIC);
}

}  // namespace
}  // namespace ui
