/*
 * Drives tooltips, switches and buttons with pointer events and checks what is painted and
 * reported. The tests put one control in the middle of an app, draw a first frame to learn where
 * things are, then move or tap the pointer, advance the test clock and pump. Callbacks write to
 * locals captured by reference, so those outlive the view. Painted operations last only until the
 * next frame, so positions needed later are copied out first.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "toolkit/cells/cells.h"
#include "toolkit/layout/align.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/widgets/buttons.h"
#include "toolkit/material/widgets/icon_button.h"
#include "toolkit/material/widgets/ink_area.h"
#include "toolkit/material/widgets/switch.h"
#include "toolkit/material/widgets/tooltip.h"
#include "toolkit/tests/material_test_app.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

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
  // The glyph sits in the middle of its button, so this point is both the pointer's target and the
  // reference for where the tooltip should appear.
  Offset button = glyphAt(view, icons::refresh);
  view.pointer(ENGINE_POINTER_MOVE, button);
  view.pump();
  // Stops one millisecond short, so the next advance lands exactly on the delay.
  view.advance(Tooltip::waitDuration - 1ms);
  view.pump();
  EXPECT_EQ(view.canvas().findText("Start over"), nullptr) << "shown before its delay";
  view.advance(1ms);
  ASSERT_TRUE(view.pump());
  const testing::PaintOp* tip = view.canvas().findText("Start over");
  ASSERT_NE(tip, nullptr);
  // The text must start below the button's lower edge, half the button's size under its centre,
  // with one pixel of tolerance.
  EXPECT_GT(tip->rect.y, button.y + IconButton::size / 2 - 1);
  EXPECT_NEAR(tip->rect.center().x, button.x, 0.5);

  view.pointer(ENGINE_POINTER_MOVE, {5, 5});
  view.pump();
  EXPECT_EQ(view.canvas().findText("Start over"), nullptr);
  // A second full delay shows that leaving also ended the wait, and did not just hide the bubble.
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
  // Lets the pointer rest for the whole delay and tells whether the tooltip is shown. The first
  // pump handles the pointer event before time moves on.
  auto rest = [&] {
    view.pump();
    view.advance(Tooltip::waitDuration);
    view.pump();
    return view.canvas().findText("Start over") != nullptr;
  };
  view.pointer(ENGINE_POINTER_MOVE, button);
  ASSERT_TRUE(rest());
  // The tap leaves the pointer on the button, so the next rest would bring the tooltip back if the
  // press did not hold it off.
  view.tap(button);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(rest()) << "still shown over a pressed button";
  // No frame is drawn between leaving and returning, so the pointer events alone must lift the
  // hold.
  view.pointer(ENGINE_POINTER_MOVE, {5, 5});
  view.pointer(ENGINE_POINTER_MOVE, button);
  EXPECT_TRUE(rest());
}

// A counter watched only inside the tooltip's content, so a change to it gives the page itself no
// reason to rebuild.
class Presses : public cells::Controller<int> {
 public:
  int build(cells::Reader&) { return 0; }
  void add() { setState(state() + 1); }
};

constinit const cells::ControllerCell<Presses> pressesProvider{"pressesProvider"};

TEST(Tooltip, RichContentIsBuiltOnlyWhenShownAndFollowsTheCellsItWatches) {
  int builds = 0;
  TestView view{MaterialApp(testing::appOptions([&](BuildContext&) -> Widget {
    // Content is a function of its own context: the watch below belongs to the bubble and not to
    // the page around it.
    TooltipContent content = [&](BuildContext& context) -> Widget {
      ++builds;
      const TextStyle style = tooltipTextStyle(context);
      return Column({Text("Key A", style.withWeight(700)),
                     Text("Presses: " + std::to_string(context.watch(pressesProvider)), style)},
                    {.cross = CrossAxisAlignment::start, .size = MainAxisSize::min});
    };
    return Center(Tooltip(content, SizedBox({40, 40})));
  }))};
  view.frame();
  view.pointer(ENGINE_POINTER_MOVE, {400, 300});
  view.pump();
  view.advance(Tooltip::waitDuration);
  // The delay is over, but the content is built by the frame that shows it, not by the clock.
  EXPECT_EQ(builds, 0) << "built before it is shown";
  ASSERT_TRUE(view.pump());

  const Theme theme = Theme::fromSeed(testing::seed, Brightness::light);
  const testing::PaintOp* title = view.canvas().findText("Key A");
  const testing::PaintOp* line = view.canvas().findText("Presses: 0");
  ASSERT_TRUE(title && line);
  EXPECT_EQ(title->spec.weight, 700);
  // The style's own weight; the 700 asked for the title must not carry over to the second line.
  EXPECT_EQ(line->spec.weight, 400);
  EXPECT_EQ(line->color, Color(theme.colors.surfaceContainerLowest));
  EXPECT_GE(line->rect.y, title->rect.bottom());
  auto bubbles = view.canvas().fillsOf(theme.colors.inverseSurface);
  // Exactly one bubble holds both lines, rather than one for each text.
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_TRUE(bubbles[0]->rect.contains(title->rect));
  EXPECT_TRUE(bubbles[0]->rect.contains(line->rect));

  // The pointers found above end with the next frame, so the new text is looked up afresh after
  // the pump.
  view.scope().controller(pressesProvider).add();
  ASSERT_TRUE(view.pump());
  EXPECT_NE(view.canvas().findText("Presses: 1"), nullptr) << "still shows the old count";
}

TEST(Tooltip, APlainMessageBreaksAtLineFeeds) {
  TestView view{MaterialApp(testing::appOptions([&](BuildContext&) -> Widget {
    return Center(Tooltip("Shortest hold\n42 ms", SizedBox({40, 40})));
  }))};
  view.frame();
  view.pointer(ENGINE_POINTER_MOVE, {400, 300});
  view.pump();
  view.advance(Tooltip::waitDuration);
  ASSERT_TRUE(view.pump());
  const testing::PaintOp* text = view.canvas().findText("Shortest hold\n42 ms");
  ASSERT_NE(text, nullptr);
  // Two lines, as wide as the longer one (see the test text measurer).
  const EngineTextSpec& spec = text->spec;
  // The height is that of two lines. The width comes from "Shortest hold" with its 13 characters;
  // "42 ms" has only 5.
  EXPECT_NEAR(text->rect.height, 2 * spec.size * spec.line_height, 0.01);
  EXPECT_NEAR(text->rect.width, 13 * (spec.size / 2 + spec.letter_spacing), 0.01);
}

TEST(Switch, ShowsItsStateByTrackAndThumbAndATapAnywhereOnItsRowTogglesIt) {
  struct Case {
    bool value;
    double thumb;     // diameter
    double thumbMid;  // from the track's left edge
  };
  const Theme theme = Theme::fromSeed(testing::seed, Brightness::light);
  // The thumb's middle is 16 from the end of the track it rests at. Off, it is 16 wide and leaves
  // a gap of 8; on, it is 24 wide and leaves 4.
  for (const Case& c : {Case{true, 24, Switch::trackWidth - 16}, Case{false, 16, 16}}) {
    std::vector<bool> changes;
    TestView view{MaterialApp(testing::appOptions([&](BuildContext&) -> Widget {
      return Center(SizedBox({.width = 300},
                             Switch({.value = c.value,
                                     .onChanged = [&](bool value) { changes.push_back(value); },
                                     .label = "Event log"})));
    }))};
    view.frame();
    const Color trackColor = c.value ? theme.colors.primary : theme.colors.surfaceContainerHighest;
    const Color thumbColor = c.value ? theme.colors.onPrimary : theme.colors.outline;
    // Track and thumb are found by colour alone. Asking for exactly one fill of each makes sure
    // that nothing else on the page uses that colour.
    auto tracks = view.canvas().fillsOf(trackColor);
    auto thumbs = view.canvas().fillsOf(thumbColor);
    ASSERT_EQ(tracks.size(), 1u) << c.value;
    ASSERT_EQ(thumbs.size(), 1u) << c.value;
    // A copy, so it can still be used for the second tap whatever the first one causes to be
    // redrawn.
    const Rect track = tracks[0]->rect;
    EXPECT_EQ(track.width, Switch::trackWidth);
    EXPECT_EQ(thumbs[0]->rect.width, c.thumb);
    EXPECT_NEAR(thumbs[0]->rect.center().x - track.x, c.thumbMid, 0.01);
    EXPECT_NEAR(thumbs[0]->rect.center().y, track.center().y, 0.01);
    // Only the switch that is off has an outline.
    EXPECT_EQ(view.canvas().ofKind(testing::OpKind::stroke).size(), c.value ? 0u : 1u);
    const testing::PaintOp* label = view.canvas().findText("Event log");
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->rect.right(), track.x);

    // The label lies well to the left of the track, so this tap proves that the whole row reacts.
    view.tap(label->rect.center());
    view.tap(track.center());
    // The parent never passes a new value, so both taps report the same change. A switch that
    // flipped itself would report the opposite the second time.
    EXPECT_EQ(changes, (std::vector<bool>{!c.value, !c.value})) << "the parent keeps the value";
  }
}

TEST(Buttons, ShowThePointingHandAndAHoverTintAndReportPresses) {
  int pressed = 0;
  MaterialAppOptions options = testing::appOptions([&](BuildContext&) -> Widget {
    return Center(OutlinedButton(
        {.label = "Reset", .onPressed = [&] { ++pressed; }, .icon = icons::refresh}));
  });
  // Changed before the app is built, so that the hover tint can be seen to take its corners from
  // the theme.
  options.theme.buttons.radius = 10;
  TestView view{MaterialApp(options)};
  view.frame();
  Theme theme = options.theme;

  auto strokes = view.canvas().ofKind(testing::OpKind::stroke);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0]->color, Color(theme.colors.outline));
  // Copied now, because the tint it is compared with belongs to a later frame.
  double outlineMiddle = strokes[0]->rect.center().y;
  // The icon before the label, both in the primary colour.
  const testing::PaintOp* label = view.canvas().findText("Reset");
  // Icons are painted as text in an icon font, so the glyph is looked up by its UTF-8 form.
  const testing::PaintOp* icon = view.canvas().findText(utf8(icons::refresh));
  ASSERT_TRUE(label && icon);
  EXPECT_LT(icon->rect.right(), label->rect.x);
  EXPECT_EQ(label->color, Color(theme.colors.primary));
  EXPECT_EQ(icon->spec.size, 18);
  Offset middle = label->rect.center();  // the ops go with the next frame

  // The tint is the primary colour at the hover opacity, which sets it apart from the solid label
  // and icon.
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
  // The tap falls on the label, so text inside the button must not keep the press from reaching
  // it.
  view.tap(middle);
  EXPECT_EQ(pressed, 1);
  view.pointer(ENGINE_POINTER_MOVE, {5, 5});
  view.pump();
  EXPECT_EQ(view.cursor(), ENGINE_CURSOR_BASIC);
  EXPECT_TRUE(view.canvas().fillsOf(hover).empty());
}

TEST(Buttons, WithoutAnActionTheyStayInert) {
  // With no onPressed the button is still drawn, but hovering over its label must not offer the
  // hand.
  TestView view{MaterialApp(testing::appOptions(
      [](BuildContext&) -> Widget { return Center(TextButton({.label = "Later"})); }))};
  view.frame();
  view.pointer(ENGINE_POINTER_MOVE, textAt(view, "Later"));
  view.pump();
  EXPECT_EQ(view.cursor(), ENGINE_CURSOR_BASIC);
}

}  // namespace
}  // namespace ui
