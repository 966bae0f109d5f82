/*
 * Checks the panel beside the board: its counts, the last key, the notes and the reset button. The
 * fixture shows a ControlPanel without a board, so the tests change the state through the
 * controller, call pump() and then look for the painted texts. The reset test goes the other way,
 * from a click on the panel back to the state.
 */
#include <gtest/gtest.h>

#include "tester/src/ui/home_view/control_panel.h"
#include "tester/tests/screen_harness.h"
#include "toolkit/layout/sized_box.h"

namespace lumacet {
namespace {

using ui::KeyKind;

class ControlPanelTest : public ::testing::Test {
 protected:
  // The width is fixed by the box around the panel, so the tests differ only in height where they
  // mean to.
  ScreenHarness screen{ui::SizedBox({.width = 340}, ControlPanel()), {340, 674}};

  bool shows(const char* text) const { return screen.canvas().findText(text) != nullptr; }
  std::vector<std::string> texts() const { return screen.canvas().texts(); }
  // The panel tells the board keys only through the state; the tests set it
  // the way the board does.
  LumController& tester() { return screen.controller(); }
};

TEST_F(ControlPanelTest, StartsWithEmptyCounts) {
  const ui::ColorScheme& colors = screen.theme().colors;
  for (const char* text : {"STATUS", "Tested: 0 of 104", "Held right now: 0", "Max held at once: 0",
                           "LAST KEY", "Press any key", "Reset test"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  EXPECT_EQ(screen.canvas().findText("Tested: 0 of 104")->color, colors.primary);
  EXPECT_EQ(screen.canvas().findText("Tested: 0 of 104")->spec.weight, 700);
  EXPECT_EQ(screen.canvas().findText("Press any key")->color, colors.outline);
}

// The notes box is a card of the theme: its fill, corners and half-transparent border.
TEST_F(ControlPanelTest, NotesSitInACardOfTheTheme) {
  const ui::Theme& theme = screen.theme();
  const auto fills = screen.canvas().fillsOf(theme.colors.surfaceContainerLow);
  // The box is taken from the first fill below, so there has to be one, and a second would leave
  // open which is the card.
  ASSERT_EQ(fills.size(), 1u);
  const ui::Rect box = fills[0]->rect;
  EXPECT_EQ(fills[0]->radius, 12);
  int notes = 0;
  for (const auto* text : screen.canvas().ofKind(ui::testing::OpKind::text)) {
    // The card may be scrolled partly under what lies above its area.
    if (!box.contains(text->rect) || !fills[0]->clip.contains(text->clip)) continue;
    ++notes;
    EXPECT_DOUBLE_EQ(text->rect.x - box.x, 12) << text->text;
  }
  // Shows that the loop above really met the notes; with no text found in the card, its check of
  // the left padding would never have run.
  EXPECT_EQ(notes, 2);
  int borders = 0;
  for (const auto* stroke : screen.canvas().ofKind(ui::testing::OpKind::stroke)) {
    // A line centred half its width inside the box's edge.
    const double half = stroke->strokeWidth / 2;
    // Picks out the card's border by growing each stroke back to its outer edge. A 1 px line would
    // lie 0.5 inside the box with a radius of 11.5, and both come back to the box and its 12.
    if (stroke->rect.inflate(half) != box) continue;
    ++borders;
    EXPECT_EQ(stroke->color, ui::Color(theme.colors.outlineVariant).withOpacity(0.5));
    EXPECT_EQ(stroke->radius + half, 12);
  }
  EXPECT_EQ(borders, 1);
}

TEST_F(ControlPanelTest, NamesTheLastKeyWithItsCodeInMonospace) {
  tester().press("keyA", 4);
  // Releasing takes the key out of the held count but leaves it as the last key, so its name and
  // code stay on display.
  tester().release("keyA");
  screen.pump();
  for (const char* text : {"Tested: 1 of 104", "Held right now: 0", "Max held at once: 1", "A"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  EXPECT_FALSE(shows("Press any key"));
  // The code is shown in hexadecimal with at least two digits, so 4 becomes 0x04.
  const auto* code = screen.canvas().findText("HID 0x04");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->family, "monospace");
  EXPECT_LT(screen.canvas().findText("A")->rect.y, code->rect.y);
}

TEST_F(ControlPanelTest, CountsKeysHeldTogether) {
  // The same code for all three is fine: held keys are counted by their id.
  for (const char* id : {"keyA", "keyS", "keyD"}) tester().press(id, 4);
  screen.pump();
  EXPECT_TRUE(shows("Held right now: 3"));
  EXPECT_TRUE(shows("Max held at once: 3"));
  tester().clearPressed();
  screen.pump();
  EXPECT_TRUE(shows("Held right now: 0"));
  // The maximum is a high-water mark: releasing everything brings the held count to 0 and leaves
  // this at 3.
  EXPECT_TRUE(shows("Max held at once: 3"));
}

TEST_F(ControlPanelTest, ResetButtonRestoresTheStartUpDisplay) {
  const auto startTexts = texts();
  tester().press("space", 44);
  screen.pump();
  // The space bar's cap has an empty label, so the panel needs a word of its own for it. Stopping
  // here if it is missing also makes sure the display really changed before the reset.
  ASSERT_TRUE(shows("space"));

  const auto* label = screen.canvas().findText("Reset test");
  ASSERT_NE(label, nullptr);
  screen.view().tap(
      {label->rect.x + label->rect.width / 2, label->rect.y + label->rect.height / 2});
  screen.pump();
  // Compares every painted text in order with the list taken before the first press, so a leftover
  // anywhere in the panel shows up.
  EXPECT_EQ(texts(), startTexts);
  EXPECT_EQ(screen.state(), LumState::initial());
}

TEST(ControlPanelHeightTest, ShortPanelScrollsTheNotesAndKeepsTheButton) {
  const double height = 330;
  ScreenHarness screen{ui::SizedBox({.width = 340}, ControlPanel()), {340, height}};
  const auto* button = screen.canvas().findText("Reset test");
  ASSERT_NE(button, nullptr);
  // The button has to end at least 16 above the panel's lower edge, at 314 or higher, however
  // little room the notes get.
  EXPECT_LE(button->rect.y + button->rect.height, height - 16);
  // The notes are cut off at the top of the lower block, under the last-key section.
  const auto* note = screen.canvas().findText(
      "Standard 104-key layout: keys your keyboard does not have simply stay untested.");
  ASSERT_NE(note, nullptr);
  // The note's top lies above the area it is clipped to without the test having scrolled, so in a
  // short panel its beginning is what gets hidden.
  EXPECT_LT(note->rect.y, note->clip.y);
  EXPECT_GT(note->clip.y, screen.canvas().findText("Press any key")->rect.y);
}

}  // namespace
}  // namespace lumacet
