/*
 * Drives the control panel's two menus, one for the keyboard family and one for its size, and
 * checks what they show and which layout they set. Taps go to the middle of painted text, and each
 * one is followed by a pump so that the next lookup sees the new frame. The chosen layout lives in
 * boardLayoutProvider, which the tests also set directly when the menu itself is not the subject.
 * Choosing a layout starts the key test over. The last two tests check that the labels fit and
 * stay within the visible area.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/src/app/locale.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/ui/home_view/control_panel.h"
#include "tester/tests/screen_harness.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_text_measurer.h"
#include "toolkit/widgets/overlay.h"

namespace lumacet {
namespace {

// The panel with room for its menus, which open over it.
class LayoutChoiceTest : public ::testing::Test {
 protected:
  ScreenHarness screen{ui::Overlay(ui::SizedBox({.width = 340}, ControlPanel())), {340, 674}};

  // Reads the provider at each call, so after a tap it gives the new choice.
  const KeyLayout& layout() { return *screen.view().scope().read(boardLayoutProvider); }
  bool shows(const std::string& text) const { return screen.canvas().findText(text) != nullptr; }
  // A missing text fails the test but ends only this helper, so the calling test goes on with its
  // own checks.
  void tap(const std::string& text) {
    const auto* op = screen.canvas().findText(text);
    ASSERT_NE(op, nullptr) << text;
    screen.view().tap({op->rect.x + op->rect.width / 2, op->rect.y + op->rect.height / 2});
    screen.pump();
  }
};

TEST_F(LayoutChoiceTest, TheFamilyMenuCountsTheKeysAtTheCurrentSize) {
  EXPECT_TRUE(shows("LAYOUT"));
  tap("ANSI (US)");
  for (const char* entry :
       {"ANSI (US) \u00B7 104 keys", "ISO (Europe) \u00B7 105 keys", "JIS (Japan) \u00B7 109 keys",
        "Korean \u00B7 106 keys", "ABNT2 (Brazil) \u00B7 107 keys"}) {
    EXPECT_TRUE(shows(entry)) << entry;
  }
  // Tests one key first, so that the count of 0 after the switch shows a real restart and not just
  // an untouched test.
  screen.controller().press("keyA", 4);
  screen.pump();
  tap("ISO (Europe) \u00B7 105 keys");
  EXPECT_EQ(&layout(), &keyLayout(LayoutFamily::iso, BoardSize::full));
  EXPECT_TRUE(shows("Tested: 0 of 105")) << "the test did not start over on the new board";
  EXPECT_TRUE(shows("ISO (Europe)"));
  EXPECT_FALSE(shows("Korean \u00B7 106 keys")) << "the menu stayed open";
}

TEST_F(LayoutChoiceTest, TheSizeMenuCountsTheKeysOfTheCurrentFamily) {
  // Starts from jis, because its counts differ from those of the default ansi board: 109 keys at
  // full size against 104.
  screen.view()
      .scope()
      .controller(boardLayoutProvider)
      .choose(keyLayout(LayoutFamily::jis, BoardSize::full));
  screen.pump();
  tap("Full size");
  for (const char* entry : {"Full size \u00B7 109 keys", "Tenkeyless \u00B7 92 keys",
                            "75% \u00B7 87 keys", "60% \u00B7 65 keys"}) {
    EXPECT_TRUE(shows(entry)) << entry;
  }
  tap("60% \u00B7 65 keys");
  EXPECT_EQ(&layout(), &keyLayout(LayoutFamily::jis, BoardSize::sixty));
  EXPECT_TRUE(shows("Tested: 0 of 65"));
}

// The default board has a note of its own. For other boards the note is put together from the
// family, the size and the key count.
TEST_F(LayoutChoiceTest, TheSecondNoteNamesTheBoard) {
  const std::string standard =
      "Standard 104-key layout: keys your keyboard does not have simply stay untested.";
  EXPECT_TRUE(shows(standard));
  screen.view()
      .scope()
      .controller(boardLayoutProvider)
      .choose(keyLayout(LayoutFamily::iso, BoardSize::tenkeyless));
  screen.pump();
  EXPECT_FALSE(shows(standard));
  EXPECT_TRUE(
      shows("ISO (Europe) layout, tenkeyless, 88 keys: keys your keyboard does not have "
            "simply stay untested."));
}

TEST_F(LayoutChoiceTest, BothMenusShowTheirLabelsWholeInEveryLanguage) {
  // The test measurer gives each character the same width, so the
  // arrangements follow from the labels' lengths alone.
  enum class Arrangement { halves, shares, stacked };
  // The pairs of labels grow in length: 9 and 9 characters fit in equal halves, 9 and 17 need
  // unequal shares, and 10 and 25 no longer fit side by side.
  const struct {
    morvek::MorvekLocale locale;
    BoardSize size;
    const char* family;
    const char* sizeLabel;
    Arrangement arrangement;
  } cases[] = {
      {morvek::MorvekLocale::en, BoardSize::full, "ANSI (US)", "Full size", Arrangement::halves},
      {morvek::MorvekLocale::de, BoardSize::tenkeyless, "ANSI (US)", "Ohne Nummernblock",
       Arrangement::shares},
      {morvek::MorvekLocale::it, BoardSize::tenkeyless, "ANSI (USA)", "Senza tastierino numerico",
       Arrangement::stacked},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sizeLabel);
    // The cases share one screen, so each sets both the language and the layout and takes nothing
    // over from the case before.
    auto& scope = screen.view().scope();
    (void)scope.controller(morvek::morvekLocaleProvider).set(c.locale);
    scope.controller(boardLayoutProvider).choose(keyLayout(LayoutFamily::ansi, c.size));
    screen.pump();
    const auto* family = screen.canvas().findText(c.family);
    const auto* size = screen.canvas().findText(c.sizeLabel);
    ASSERT_NE(family, nullptr);
    ASSERT_NE(size, nullptr);
    for (const auto* label : {family, size}) {
      // Measures the label again with the same spec but no width limit, and compares that with the
      // width it was given when painted. A smaller limit there means that the label was cut.
      EngineTextSpec whole = label->spec;
      whole.text = label->text.c_str();
      whole.family = nullptr;
      whole.max_width = -1;
      EngineTextMetrics metrics{};
      ui::testing::measureTestText(whole, metrics);
      EXPECT_GE(label->spec.max_width, metrics.width) << label->text << " is cut";
    }
    if (c.arrangement == Arrangement::stacked) {
      // Stacked labels have no common row, so the comparisons below do not apply.
      EXPECT_GT(size->rect.y, family->rect.bottom());
      continue;
    }
    EXPECT_EQ(size->rect.y, family->rect.y);
    const double familySlot = size->rect.x - family->rect.x;
    if (c.arrangement == Arrangement::halves) {
      // 340 less twice 16 leaves 308. Two equal slots with 8 between them are 150 wide each, so
      // the second label starts 158 after the first.
      EXPECT_DOUBLE_EQ(familySlot, (340 - 2 * 16 + 8) / 2.0);
    } else {
      // The size label is the longer one here, so it has to start left of the even split at 158.
      EXPECT_LT(familySlot, (340 - 2 * 16 + 8) / 2.0) << "the longer label got no more room";
    }
  }
}

// Each text must lie inside its own clip, which catches content scrolled or cut out of view, and
// must end at least 16 above the panel's bottom, at 378 or higher.
TEST(LayoutChoiceHeightTest, TheMenusAndTheResetButtonStayInSightInTheShortestWindow) {
  // The panel's height in a 680 x 480 window, with a last key shown.
  const double height = 394;
  ScreenHarness screen{ui::SizedBox({.width = 340}, ControlPanel()), {340, height}};
  screen.controller().press("keyA", 4);
  screen.pump();
  for (const char* text : {"ANSI (US)", "Full size", "Reset test"}) {
    const auto* op = screen.canvas().findText(text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_GE(op->rect.y, op->clip.y) << text;
    EXPECT_LE(op->rect.bottom(), std::min(op->clip.bottom(), height - 16)) << text;
  }
}

}  // namespace
}  // namespace lumacet
