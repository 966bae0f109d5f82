#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tester/src/logic/key_layouts.h"
#include "tester/src/ui/home_view/board_area.h"
#include "tester/src/ui/home_view/control_panel.h"
#include "tester/src/ui/home_view/key.h"
#include "tester/tests/screen_harness.h"

namespace lumacet {
namespace {

using ui::KeyKind;
// What picks a font: family, size and weight.
using Font = std::tuple<std::string, double, int>;

Font fontOf(const ui::TextStyle& style) { return {style.family, style.size, style.weight}; }

// Whether some sample in that font holds every character of the text.
bool covered(const std::vector<ui::TextRun>& samples, const Font& font, const std::string& text) {
  for (const ui::TextRun& run : samples) {
    if (fontOf(run.style) == font && run.text.find(text) != std::string::npos) return true;
  }
  return false;
}

// Whatever look a key gives a cap, its label in its font is among the
// samples measured before the first key: so are the fallback faces of
// symbol labels (Backspace's, the arrows').
TEST(CapLookSamplesTest, CoverEveryCapLabelInItsFont) {
  ScreenHarness screen{BoardArea(), {759, 674}};
  const std::vector<ui::TextRun> samples = capLookSamples(screen.theme(), defaultLayout().blocks);
  // Held: A, Left Shift, Backspace and Up; tested: S and Tab; chattered
  // none; every other cap untested.
  for (const uint32_t usage : {0x16, 0x2B}) {
    screen.key(KeyKind::down, keyboardPage(usage));
    screen.key(KeyKind::up, keyboardPage(usage));
  }
  for (const uint32_t usage : {0x04, 0xE1, 0x2A, 0x52}) {
    screen.key(KeyKind::down, keyboardPage(usage));
  }
  std::set<Font> fonts;
  int labels = 0;
  for (const auto& [id, cap] : screen.capRects()) {
    for (const auto* text : screen.canvas().ofKind(ui::testing::OpKind::text)) {
      if (!cap.contains(text->rect.center())) continue;
      const Font font{text->family, text->spec.size, text->spec.weight};
      fonts.insert(font);
      ++labels;
      EXPECT_TRUE(covered(samples, font, text->text))
          << id << " " << text->text << " " << std::get<1>(font) << " " << std::get<2>(font);
    }
  }
  EXPECT_GE(fonts.size(), 4u);
  EXPECT_GE(labels, defaultLayout().keyCount());
}

// The last key's name is the cap's label in the panel's own style.
TEST(CapLookSamplesTest, LastKeyNamesHoldEveryLabel) {
  const ui::TextRun names =
      lastKeyNamesSample(ScreenHarness{BoardArea(), {759, 674}}.theme(), defaultLayout());
  for (const auto& [id, slot] : defaultLayout().slotById()) {
    EXPECT_NE(names.text.find(slot.label), std::string::npos) << id;
  }
}

}  // namespace
}  // namespace lumacet
