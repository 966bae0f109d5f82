/*
 * Sends key strokes to the board area and checks which ones count on the chosen layout and what
 * appears when one does not. A key that the board lacks leaves the test state alone, but if
 * another family has it, a hint names that family and offers a switch. The hint stays until it is
 * dismissed, replaced by one for another family, or acted on. Acting on it changes the family,
 * keeps the size and starts the test over.
 */
#include <gtest/gtest.h>

#include "tester/src/di/board_layout_controller.h"
#include "tester/src/ui/home_view/board_area.h"
#include "tester/tests/screen_harness.h"
#include "toolkit/painting/utf8.h"
#include "toolkit/widgets/icons.h"

namespace lumacet {
namespace {

using ui::KeyKind;

// The code appears in the hint in hexadecimal, so this text fits a stroke of 0x64 only.
constexpr const char* kIsoHint =
    "The key you pressed (HID 0x64) is not on this board, but the "
    "ISO (Europe) layout has it.";

class LayoutHintTest : public ::testing::Test {
 protected:
  ScreenHarness screen{BoardArea(), {759, 674}};

  const KeyLayout& layout() { return *screen.view().scope().read(boardLayoutProvider); }
  void choose(LayoutFamily family, BoardSize size) {
    screen.view().scope().controller(boardLayoutProvider).choose(keyLayout(family, size));
    screen.pump();
  }
  bool shows(const std::string& text) const { return screen.canvas().findText(text) != nullptr; }
  // Taps the middle of a text or an icon glyph.
  void tap(const std::string& text) {
    const auto* op = screen.canvas().findText(text);
    ASSERT_NE(op, nullptr) << text;
    screen.view().tap({op->rect.x + op->rect.width / 2, op->rect.y + op->rect.height / 2});
    screen.pump();
  }
  // A key down and up as the board gets it; whether the down was taken.
  bool stroke(int code) {
    const bool taken = screen.key(KeyKind::down, keyboardPage(code));
    screen.key(KeyKind::up, keyboardPage(code));
    return taken;
  }
};

TEST_F(LayoutHintTest, KeysCountOnlyOnTheBoardsThatHaveThem) {
  const struct {
    LayoutFamily family;
    BoardSize size;
    int code;
    bool counted;
  } cases[] = {
      {LayoutFamily::ansi, BoardSize::full, 0x64, false},
      {LayoutFamily::iso, BoardSize::full, 0x64, true},
      {LayoutFamily::iso, BoardSize::full, 0x31, true},  // the key beside Enter
      {LayoutFamily::ansi, BoardSize::full, 0x87, false},
      {LayoutFamily::jis, BoardSize::full, 0x87, true},
      {LayoutFamily::jis, BoardSize::sixty, 0x89, true},
      {LayoutFamily::korean, BoardSize::full, 0x90, true},
      {LayoutFamily::abnt2, BoardSize::full, 0x85, true},
      {LayoutFamily::abnt2, BoardSize::tenkeyless, 0x85, false},
      {LayoutFamily::iso, BoardSize::tenkeyless, 0x53, false},  // Num Lock
  };
  // The second and third cases both choose iso-full, and the count is still 1 after two different
  // keys. Choosing the layout that is already shown therefore has to clear the test as well.
  for (const auto& c : cases) {
    choose(c.family, c.size);
    EXPECT_EQ(stroke(c.code), c.counted) << layout().name << " " << c.code;
    EXPECT_EQ(screen.state()->tested->size(), c.counted ? 1u : 0u) << layout().name;
    // lastHid keeps the code as it arrived: the key beside Enter is stored as 0x31, although the
    // layout's map lists it under 0x32.
    EXPECT_EQ(screen.state()->lastHid, c.counted ? std::optional(c.code) : std::nullopt);
  }
}

TEST_F(LayoutHintTest, AKeyOfAnotherFamilyNamesItUntilDismissed) {
  ASSERT_EQ(&layout(), &defaultLayout());
  EXPECT_FALSE(stroke(0x64));
  EXPECT_TRUE(shows(kIsoHint));
  EXPECT_TRUE(shows("Switch to ISO (Europe)"));
  EXPECT_FALSE(screen.canvas().fillsOf(screen.theme().colors.secondaryContainer).empty());
  // Compares addresses: a refused key must leave the shared initial state in place, not an equal
  // copy of it.
  EXPECT_EQ(screen.state(), LumState::initial()) << "the key was counted";

  // Another such key names its own family; a key that no board has leaves
  // the hint as it is.
  stroke(0x89);
  EXPECT_TRUE(
      shows("The key you pressed (HID 0x89) is not on this board, but the JIS (Japan) "
            "layout has it."));
  stroke(0x68);  // F13
  EXPECT_TRUE(shows("Switch to JIS (Japan)"));

  tap(ui::utf8(ui::icons::close));
  EXPECT_FALSE(shows("Switch to JIS (Japan)"));
  // Closing the hint only hides it; the board stays the one that was chosen.
  EXPECT_EQ(&layout(), &defaultLayout());
  EXPECT_TRUE(screen.canvas().fillsOf(screen.theme().colors.secondaryContainer).empty());
}

TEST_F(LayoutHintTest, ItsButtonSwitchesToTheNamedFamilyAtTheSameSize) {
  choose(LayoutFamily::ansi, BoardSize::tenkeyless);
  // A counted key first, so that the state differs from the initial one before the switch.
  stroke(0x04);
  stroke(0x64);
  tap("Switch to ISO (Europe)");
  EXPECT_EQ(&layout(), &keyLayout(LayoutFamily::iso, BoardSize::tenkeyless));
  EXPECT_EQ(screen.state(), LumState::initial()) << "the test did not start over";
  EXPECT_FALSE(shows(kIsoHint));
  // The stroke that raised the hint is now accepted, because the new board has the key.
  EXPECT_TRUE(stroke(0x64));
  EXPECT_EQ(screen.state()->tested->size(), 1u);
}

TEST_F(LayoutHintTest, SitsUnderTheFocusHint) {
  stroke(0x64);
  // This key is left down on purpose: with nothing held, the controller's clearPressed changes
  // nothing and focusLost is not raised.
  screen.key(KeyKind::down, keyboardPage(0x04));
  screen.view().setViewFocused(false);
  screen.pump();
  const auto* focusHint =
      screen.canvas().findText("Keys stopped registering? Click the board once to give it focus.");
  const auto* layoutHint = screen.canvas().findText(kIsoHint);
  ASSERT_NE(focusHint, nullptr);
  ASSERT_NE(layoutHint, nullptr);
  // Both hints are present at once, and a smaller y means higher on the screen.
  EXPECT_LT(focusHint->rect.y, layoutHint->rect.y);
}

}  // namespace
}  // namespace lumacet
