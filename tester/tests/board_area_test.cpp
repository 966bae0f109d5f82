/*
 * Drives the board area with key events, focus changes and clicks, then checks both the tester's
 * state and what was painted. ScreenHarness is the way in and out: key() tells whether the board
 * took an event, state() gives the resulting LumState, and canvas() and capRects() tell what is
 * drawn and where. Focus changes, taps and a change made through a controller are followed by
 * pump() before the drawing is read; after key() the tests read it directly.
 */
#include <gtest/gtest.h>

#include "tester/src/di/event_log_shown_controller.h"
#include "tester/src/ui/home_view/board_area.h"
#include "tester/tests/screen_harness.h"

namespace lumacet {
namespace {

using ui::KeyKind;

// The board area as it sits beside the panel in a 1100 x 760 window.
constexpr ui::Size kBoardRegion{759, 674};
constexpr const char* kFocusHint =
    "Keys stopped registering? Click the board once to give it focus.";

class BoardAreaTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so held keys, counts and focus never
  // carry over from one test to the next.
  ScreenHarness screen{BoardArea(), kBoardRegion};
};

// The steps run on one screen and build on each other, so each row's pressed and lastHid are the
// result of all rows up to it. That is why lastHid stays 0x04 through the F13 and ISO rows: keys
// this board does not have are not taken and leave no trace. A repeat is not taken either, though
// its key stays held.
TEST_F(BoardAreaTest, KeyEventsReachTheTesterByPosition) {
  struct Step {
    const char* what;
    KeyKind kind;
    // The page sits in the upper 16 bits and the key's number in the lower ones. The consumer page
    // rows show that the page does not decide the cap: 0x000C00E2 presses altLeft and is recorded
    // as 0xE2, which is 226.
    uint32_t usage;
    bool handled;
    std::vector<std::string> pressed;
    std::optional<int> lastHid;
  };
  const Step steps[] = {
      {"A down", KeyKind::down, keyboardPage(0x04), true, {"keyA"}, 0x04},
      {"A repeat", KeyKind::repeat, keyboardPage(0x04), false, {"keyA"}, 0x04},
      {"A up", KeyKind::up, keyboardPage(0x04), true, {}, 0x04},
      {"F13 down", KeyKind::down, keyboardPage(0x68), false, {}, 0x04},
      {"F13 up", KeyKind::up, keyboardPage(0x68), false, {}, 0x04},
      {"ISO extra key down", KeyKind::down, keyboardPage(100), false, {}, 0x04},
      {"consumer page 0xE2 down", KeyKind::down, 0x000C00E2, true, {"altLeft"}, 226},
      {"consumer page 0xE2 up", KeyKind::up, 0x000C00E2, true, {}, 226},
      {"Tab down", KeyKind::down, keyboardPage(0x2B), true, {"tab"}, 0x2B},
      {"Tab repeat", KeyKind::repeat, keyboardPage(0x2B), false, {"tab"}, 0x2B},
      {"Tab up", KeyKind::up, keyboardPage(0x2B), true, {}, 0x2B},
  };
  for (const Step& step : steps) {
    // Holding on to the earlier state keeps it alive, so a newly made state cannot land on the
    // same address and pass for the old one in the comparison below.
    const auto before = screen.state();
    EXPECT_EQ(screen.key(step.kind, step.usage), step.handled) << step.what;
    const LumState& state = *screen.state();
    EXPECT_EQ(std::vector<std::string>(state.pressed->begin(), state.pressed->end()), step.pressed)
        << step.what;
    EXPECT_EQ(state.lastHid, step.lastHid) << step.what;
    if (!step.handled) {
      // Compares addresses: an event that is not taken must leave the very same state object in
      // place, not an equal copy.
      EXPECT_EQ(&state, before.get()) << step.what << " changed the state";
    }
  }
  // The three are keyA, altLeft and tab.
  EXPECT_EQ(screen.state()->tested->size(), 3u);
}

TEST_F(BoardAreaTest, FocusLossWithKeyHeldShowsTheHintUntilABoardClick) {
  screen.key(KeyKind::down, keyboardPage(0x04));
  ASSERT_EQ(screen.canvas().findText(kFocusHint), nullptr);

  screen.view().setViewFocused(false);
  screen.pump();
  // Losing the focus releases the held keys at once, since their key-up events will go elsewhere.
  // focusLost records that this cut off a held key, and the hint follows from it.
  EXPECT_TRUE(screen.state()->focusLost);
  EXPECT_TRUE(screen.state()->pressed->empty());
  const auto* hint = screen.canvas().findText(kFocusHint);
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(screen.canvas().fillsOf(screen.theme().colors.tertiaryContainer).empty());
  // The hint comes in addition to the board: all caps are still drawn.
  EXPECT_EQ(screen.capRects().size(), 104u);
  EXPECT_TRUE(screen.canvas().fillsOf(screen.theme().colors.primary).empty()) << "a cap still held";

  // The key comes up elsewhere; the window gets the focus back, then a click
  // on a cap gives it to the board.
  screen.key(KeyKind::up, keyboardPage(0x04));
  screen.view().setViewFocused(true);
  screen.pump();
  // Read after the latest pump, so the tap aims at where the cap is drawn now and not at where it
  // was before the hint came.
  const ui::Rect capA = screen.capRects().at("keyA");
  screen.view().tap({capA.x + capA.width / 2, capA.y + capA.height / 2});
  screen.pump();
  EXPECT_FALSE(screen.state()->focusLost);
  EXPECT_EQ(screen.canvas().findText(kFocusHint), nullptr);
  // The earlier steps look only at the state and the hint. A fresh key being taken proves that the
  // click really brought the keyboard focus back to the board.
  EXPECT_TRUE(screen.key(KeyKind::down, keyboardPage(0x05))) << "the board lost its keys";
}

// The counterpart of the test above: with no key down, losing the focus interrupts nothing, so
// focusLost is not simply the reverse of the view's focus.
TEST_F(BoardAreaTest, FocusLossWithNothingHeldShowsNoHint) {
  screen.view().setViewFocused(false);
  screen.pump();
  EXPECT_FALSE(screen.state()->focusLost);
  EXPECT_EQ(screen.canvas().findText(kFocusHint), nullptr);
}

struct CapCase {
  const char* id;
  // A key unit is 40 wide including a gap of 5, so a cap of n units measures 40n - 5: 35 for one
  // unit, 75 for two, 105 for 2.75 and 245 for 6.25.
  double width;  // at the natural size
};

TEST(BoardLayoutTest, CapsAtTheNaturalSizeAndScaledToFit) {
  const CapCase caps[] = {{"keyA", 35},        {"space", 245},    {"numpad0", 75},
                          {"shiftRight", 105}, {"backspace", 75}, {"numpadEnter", 35}};
  // Roomy: natural size, centred. Narrow: the 994 wide board scaled to 497.
  for (const double width : {1200.0, 497.0}) {
    // A new screen for each width, so that the second round starts from the default state again.
    ScreenHarness screen{BoardArea(), {width, 700}};
    // Without the log the board has the whole height.
    screen.view().scope().controller(eventLogShownProvider).setShown(false);
    screen.pump();
    // The board shrinks but never grows: 1200 gives a scale of 1, 497 gives 0.5. The natural width
    // 994 is the 946 wide frame plus its margin of 24 on both sides.
    const double scale = std::min(1.0, width / 994);
    const auto rects = screen.capRects();
    ASSERT_EQ(rects.size(), 104u) << width;
    for (const CapCase& cap : caps) {
      EXPECT_DOUBLE_EQ(rects.at(cap.id).width, cap.width * scale) << cap.id << " at " << width;
      EXPECT_DOUBLE_EQ(rects.at(cap.id).height, 36 * scale) << cap.id << " at " << width;
    }
    // Escape sits in the frame's corner: margin 24, border 1, inner margin 16.
    const double left = (width - 994 * scale) / 2, top = (700 - 328 * scale) / 2;
    // At 1200 wide, left is 103 and Escape starts at 144. At 497 the board fills the width, left
    // is 0 and Escape starts at 20.5.
    EXPECT_DOUBLE_EQ(rects.at("escape").x, left + 41 * scale) << width;
    EXPECT_DOUBLE_EQ(rects.at("escape").y, top + 41 * scale) << width;
    // The last pad key: 17 + 600 + 16 + 120 + 16 + 80 across, four rows down.
    EXPECT_DOUBLE_EQ(rects.at("numpadDecimal").x, left + (24 + 849) * scale) << width;
    // A row is 41 high, a cap of 36 plus a gap of 5, so four rows make the 164.
    EXPECT_DOUBLE_EQ(rects.at("numpadDecimal").y, top + (24 + 17 + 164) * scale) << width;
    // The arrows sit under the thin spacer row: three rows, 5, then one more.
    EXPECT_DOUBLE_EQ(rects.at("arrowUp").y, top + (24 + 17 + 3 * 41 + 5) * scale) << width;
  }
}

// Characters count here, not bytes: the arrow and the backspace sign take three bytes each in
// UTF-8 but still get the larger size, while "F10" with three characters gets the smaller one.
TEST(BoardLayoutTest, LabelsOfOneOrTwoCharactersAreLarger) {
  ScreenHarness screen{BoardArea(), kBoardRegion};
  const struct {
    const char* label;
    double size;
  } labels[] = {{"A", 13},   {"F9", 13},  {"\u2191", 13}, {"\u232B", 13},
                {"F10", 10}, {"Esc", 10}, {"Caps", 10},   {"Enter", 10}};
  const double scale = kBoardRegion.width / 994;
  for (const auto& label : labels) {
    const auto* text = screen.canvas().findText(label.label);
    ASSERT_NE(text, nullptr) << label.label;
    // The size on screen is the font size times the scale of the transform it is painted under.
    // This region scales the board by 759 / 994, about 0.76, so a 13 px label comes out at roughly
    // 9.9.
    EXPECT_DOUBLE_EQ(text->spec.size * text->transform.scale, label.size * scale) << label.label;
  }
}

TEST(BoardLayoutTest, CapLooksFollowTheState) {
  ScreenHarness screen{BoardArea(), kBoardRegion};
  const ui::ColorScheme& colors = screen.theme().colors;
  screen.key(KeyKind::down, keyboardPage(0x04));
  screen.key(KeyKind::up, keyboardPage(0x04));
  screen.key(KeyKind::down, keyboardPage(0x04));
  screen.key(KeyKind::down, keyboardPage(0x16));
  screen.key(KeyKind::up, keyboardPage(0x16));
  // A held again after being tested, S tested, every other cap untested.
  const auto& canvas = screen.canvas();
  // A is both held and tested, and held wins: it counts among the primary fills and not among the
  // tested ones. With S tested, 104 - 2 leaves the 102 untested caps below.
  ASSERT_EQ(canvas.fillsOf(colors.primary).size(), 1u);
  EXPECT_EQ(canvas.fillsOf(screen.theme().success.colorContainer).size(), 1u);
  EXPECT_EQ(canvas.fillsOf(colors.surfaceContainerHighest).size(), 102u);
  const auto glows = canvas.ofKind(ui::testing::OpKind::glow);
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_EQ(glows[0]->color, ui::Color(colors.primary).withOpacity(0.5));
  EXPECT_EQ(glows[0]->blurRadius, 10);
  EXPECT_EQ(glows[0]->spread, 1);
  EXPECT_EQ(glows[0]->rect, screen.capRects().at("keyA"));
  EXPECT_EQ(canvas.findText("A")->color, colors.onPrimary);
  EXPECT_EQ(canvas.findText("A")->spec.weight, 700);
  EXPECT_EQ(canvas.findText("S")->color, screen.theme().success.onColorContainer);
  EXPECT_EQ(canvas.findText("D")->color, colors.outline);
  // Only untested caps have a border, and the frame.
  EXPECT_EQ(canvas.ofKind(ui::testing::OpKind::stroke).size(), 102u + 1u);
}

}  // namespace
}  // namespace lumacet
