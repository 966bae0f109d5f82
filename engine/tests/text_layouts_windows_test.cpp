/*
 * Checks the DirectWrite text layouts with real fonts: a spec goes in, and the tests judge either
 * the metrics that come back or the glyph indices the layout draws into a collecting sink. Each
 * test gets its own TextLayouts, built from the fonts folder under LUMACET_ASSETS_DIR, so that
 * variable must be set before the tests run. Many expected sizes are relative to another
 * measurement or to the font size of 20, so they do not depend on the exact metrics of the text
 * font.
 */
#include "text_layouts_windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "glyph_run_sink_windows.h"

namespace engine {
namespace {

// The values are positional and must follow the field order of EngineTextSpec. Several
// expectations below rest on the size of 20 and the weight of 400 set here: the icon is 20 wide,
// and a line height of 2 gives lines of 40.
EngineTextSpec textSpec(const char* text, const char* family = nullptr, double maxWidth = -1) {
  return EngineTextSpec{text, family, 20, 400, 0, 0, maxWidth, 0, 0, ENGINE_TEXT_ALIGN_START};
}

// Collects the glyphs a layout draws; glyph 0 is a font's "missing" box.
class GlyphCollector : public GlyphRunSink {
 public:
  std::vector<UINT16> glyphs;

  // One layout can arrive in several runs, for instance where font fallback changes the font in
  // the middle of a text, so each run is appended. The indices are copied because the run's arrays
  // are only good during the call.
  HRESULT STDMETHODCALLTYPE DrawGlyphRun(void*, FLOAT, FLOAT, DWRITE_MEASURING_MODE,
                                         const DWRITE_GLYPH_RUN* run,
                                         const DWRITE_GLYPH_RUN_DESCRIPTION*, IUnknown*) override {
    glyphs.insert(glyphs.end(), run->glyphIndices, run->glyphIndices + run->glyphCount);
    return S_OK;
  }
};

std::vector<UINT16> glyphsOf(IDWriteTextLayout* layout) {
  GlyphCollector collector;
  layout->Draw(nullptr, &collector, 0, 0);
  return collector.glyphs;
}

class TextLayoutsTest : public ::testing::Test {
 protected:
  TextLayouts layouts_{std::filesystem::path(std::getenv("LUMACET_ASSETS_DIR")) / "fonts"};
};

TEST_F(TextLayoutsTest, EveryScriptOfTheProgramHasGlyphs) {
  // No family is named, so these texts also exercise the fallback from one font to another.
  for (const char* text : {"Keyboard tester", "Проверка клавиатуры", "键盘测试", "キーボード",
                           "키보드 테스트", "Symbols: ⌫ ☰ ← ↑ → ↓ −"}) {
    const std::vector<UINT16> glyphs = glyphsOf(layouts_.layout(textSpec(text)));
    EXPECT_FALSE(glyphs.empty()) << text;
    for (UINT16 glyph : glyphs) EXPECT_NE(glyph, 0) << text;
    EXPECT_GT(layouts_.measure(textSpec(text)).width, 10) << text;
  }
}

TEST_F(TextLayoutsTest, IconsComeFromTheShippedIconFont) {
  const auto spec = textSpec("\xee\x97\x92", "Material Icons");  // U+E5D2, the menu icon
  IDWriteTextLayout* layout = layouts_.layout(spec);
  ComPtr<IDWriteFontCollection> collection;
  // Position 0 is the only character, so its collection is the one the whole text uses.
  layout->GetFontCollection(0, &collection);
  ASSERT_NE(collection, nullptr);
  // The folder's own collection, not the installed fonts.
  EXPECT_EQ(collection->GetFontFamilyCount(), 1u);
  const std::vector<UINT16> glyphs = glyphsOf(layout);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_NE(glyphs[0], 0);
  // The icon is as wide as the font size, which is 20 in the spec.
  EXPECT_NEAR(layouts_.measure(spec).width, 20, 0.5);
}

TEST_F(TextLayoutsTest, WrapsAtTheWidthAndCutsAtTheLineLimit) {
  const char* text = "one two three four five six seven eight nine ten eleven twelve";
  const auto wrapped = layouts_.measure(textSpec(text, nullptr, 120));
  EXPECT_GT(wrapped.line_count, 3);
  EXPECT_LE(wrapped.width, 120);
  EXPECT_FALSE(wrapped.truncated);

  auto cut = textSpec(text, nullptr, 120);
  cut.max_lines = 2;
  const auto cutMetrics = layouts_.measure(cut);
  EXPECT_EQ(cutMetrics.line_count, 2);
  EXPECT_TRUE(cutMetrics.truncated);
  // Height is shared evenly by the lines: if the full text took 5 lines and 130 units, the 2 lines
  // left would take 130 * 2 / 5 = 52.
  EXPECT_NEAR(cutMetrics.height, wrapped.height * 2 / wrapped.line_count, 1);

  cut.ellipsis = 1;
  const auto ellipsized = layouts_.measure(cut);
  EXPECT_EQ(ellipsized.line_count, 2);
  EXPECT_TRUE(ellipsized.truncated);
  EXPECT_NEAR(ellipsized.height, cutMetrics.height, 0.01);
  // Only the lines shown are laid out, the last one ending in the ellipsis.
  UINT32 lineCount = 0;
  // With no buffer the call reports an error but still writes the number of lines, which is all
  // that is wanted, so its result is not looked at.
  layouts_.layout(cut)->GetLineMetrics(nullptr, 0, &lineCount);
  EXPECT_EQ(lineCount, 2u);
}

TEST_F(TextLayoutsTest, MetricsFollowSizeWeightSpacingAndLineHeight) {
  const auto base = layouts_.measure(textSpec("Lumacet"));
  EXPECT_GT(base.baseline, 0);
  EXPECT_LT(base.baseline, base.height);
  auto bigger = textSpec("Lumacet");
  bigger.size = 40;
  // Size 40 is twice the base size of 20; the tolerance leaves room for rounding of the advances.
  EXPECT_NEAR(layouts_.measure(bigger).width, 2 * base.width, 1);
  auto spaced = textSpec("Lumacet");
  spaced.letter_spacing = 2;
  // The space comes after each of the seven letters.
  EXPECT_NEAR(layouts_.measure(spaced).width, base.width + 7 * 2, 0.5);
  auto bold = textSpec("Lumacet");
  bold.weight = 700;
  EXPECT_GT(layouts_.measure(bold).width, base.width);
  // At size 20 a width of 40 has no room for two of these words, so each word takes a line of its
  // own.
  auto tall = textSpec("one two three", nullptr, 40);
  tall.line_height = 2;
  const auto tallMetrics = layouts_.measure(tall);
  EXPECT_EQ(tallMetrics.line_count, 3);
  // Three lines, each the size 20 times the line height 2.
  EXPECT_NEAR(tallMetrics.height, 3 * 40, 0.5);
  // The extra height is split evenly above and below the text: with a natural height of 24, (40 -
  // 24) / 2 = 8 is added above, and the baseline moves down by 8.
  EXPECT_NEAR(tallMetrics.baseline, base.baseline + (40 - base.height) / 2, 0.5);
}

TEST_F(TextLayoutsTest, SameSpecReusesItsLayout) {
  // The pointers are compared by identity. The width is part of what tells specs apart, so 101 in
  // place of 100 must give another layout.
  IDWriteTextLayout* first = layouts_.layout(textSpec("cached", nullptr, 100));
  EXPECT_EQ(layouts_.layout(textSpec("cached", nullptr, 100)), first);
  EXPECT_NE(layouts_.layout(textSpec("cached", nullptr, 101)), first);
}

}  // namespace
}  // namespace engine
