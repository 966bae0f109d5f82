#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "tester/src/ui/home_view/board_area.h"
#include "tester/src/ui/home_view/key.h"
#include "tester/tests/screen_harness.h"

namespace lumacet {
namespace {

using ui::KeyKind;
// What picks a font: family, size and weight.
using Font = std::tuple<std::string, double, int>;

// Whatever look a key gives a cap, its label's font is among the samples
// measured before the first key.
TEST(CapLookSamplesTest, CoverTheFontOfEveryCapLabel) {
  ScreenHarness screen{BoardArea(), {759, 674}};
  std::set<Font> samples;
  for (const ui::TextRun& run : capLookSamples(screen.theme())) {
    samples.emplace(run.style.family, run.style.size, run.style.weight);
  }
  // Held: A and Left Shift; tested: S and Tab; every other cap untested.
  for (const uint32_t usage : {0x16, 0x2B}) {
    screen.key(KeyKind::down, keyboardPage(usage));
    screen.key(KeyKind::up, keyboardPage(usage));
  }
  for (const uint32_t usage : {0x04, 0xE1}) screen.key(KeyKind::down, keyboardPage(usage));
  std::set<Font> drawn;
  for (const auto& [id, cap] : screen.capRects()) {
    for (const auto* text : screen.canvas().ofKind(ui::testing::OpKind::text)) {
      if (cap.contains(text->rect.center())) {
        drawn.emplace(text->family, text->spec.size, text->spec.weight);
      }
    }
  }
  EXPECT_GE(drawn.size(), 4u);
  for (const Font& font : drawn) {
    EXPECT_TRUE(samples.contains(font))
        << std::get<0>(font) << " " << std::get<1>(font) << " " << std::get<2>(font);
  }
}

}  // namespace
}  // namespace lumacet
