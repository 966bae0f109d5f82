/*
 * Checks TextLayouts with the program's fonts: layoutOf, measure and draw all take an
 * EngineTextSpec, and their results must agree with one another and with Pango. textSpec makes a
 * plain spec, which the tests alter field by field. SetUpTestSuite loads the fonts once before the
 * first test, while each test gets a fresh TextLayouts, so the counts of kept and laid out texts
 * start anew. The last test compares the drawn pixels with those of Pango's renderer.
 */
#include "text_layouts_linux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "app_fonts_linux.h"

namespace engine {
namespace {

// Size 20 and weight 400 unless changed later. A negative maxWidth means no limit, unlike 0, which
// makes the text wrap wherever it can.
EngineTextSpec textSpec(const char* text, const char* family = nullptr, double maxWidth = -1) {
  return EngineTextSpec{text, family, 20, 400, 0, 0, maxWidth, 0, 0, ENGINE_TEXT_ALIGN_START};
}

// The family of the font that renders the layout's first glyph.
std::string firstFontFamily(PangoLayout* layout) {
  // The layout must hold some text: an empty line has no runs, and the list would be null.
  auto* run = static_cast<PangoLayoutRun*>(pango_layout_get_line_readonly(layout, 0)->runs->data);
  PangoFontDescription* description = pango_font_describe(run->item->analysis.font);
  // Copied into a string, as the description owns the name and is freed next.
  std::string family = pango_font_description_get_family(description);
  pango_font_description_free(description);
  return family;
}

class TextLayoutsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* assets = std::getenv("LUMACET_ASSETS_DIR");
    // Returns from the setup here, before a path would be built from null.
    ASSERT_NE(assets, nullptr);
    // Static, so the fonts object lives to the end of the program and not just of this function.
    static AppFonts fonts(std::filesystem::path(assets) / "fonts");
  }
  TextLayouts layouts_;
};

TEST_F(TextLayoutsTest, EveryScriptOfTheProgramHasGlyphs) {
  for (const char* text : {"Keyboard tester", "Проверка клавиатуры", "键盘测试", "キーボード",
                           "키보드 테스트", "⌫ ☰ ← ↑ → ↓ −"}) {
    const auto layout = layouts_.layoutOf(textSpec(text));
    // Zero means that no character was replaced by the box Pango shows for a missing glyph.
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0) << text;
    EXPECT_GT(layouts_.measure(textSpec(text)).width, 10) << text;
  }
}

TEST_F(TextLayoutsTest, IconsComeFromTheShippedIconFont) {
  const auto spec = textSpec("\xee\x97\x92", "Material Icons");  // U+E5D2, the menu icon
  const auto layout = layouts_.layoutOf(spec);
  EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0);
  // Pango falls back to another font without an error, so the family really used is checked, not
  // the one asked for.
  EXPECT_EQ(firstFontFamily(layout.get()), "Material Icons");
  // The icon is as wide as the font size, 20.
  EXPECT_NEAR(layouts_.measure(spec).width, 20, 0.5);
}

TEST_F(TextLayoutsTest, WrapsAtTheWidthAndCutsAtTheLineLimit) {
  const char* text = "one two three four five six seven eight nine ten eleven twelve";
  const auto wrapped = layouts_.measure(textSpec(text, nullptr, 120));
  EXPECT_GT(wrapped.line_count, 3);
  EXPECT_LE(wrapped.width, 120);
  // Wrapping alone doesn't count as truncation, since no text is lost.
  EXPECT_FALSE(wrapped.truncated);

  auto cut = textSpec(text, nullptr, 120);
  cut.max_lines = 2;
  const auto cutMetrics = layouts_.measure(cut);
  EXPECT_EQ(cutMetrics.line_count, 2);
  EXPECT_TRUE(cutMetrics.truncated);
  // The height covers only the lines that are left: with five lines in all, two fifths of the full
  // height.
  EXPECT_NEAR(cutMetrics.height, wrapped.height * 2 / wrapped.line_count, 1);

  // An ellipsis changes how the last line ends, but neither the number of lines nor the truncated
  // flag.
  cut.ellipsis = 1;
  const auto ellipsized = layouts_.measure(cut);
  EXPECT_EQ(ellipsized.line_count, 2);
  EXPECT_TRUE(ellipsized.truncated);
}

TEST_F(TextLayoutsTest, MetricsFollowSizeWeightAndSpacing) {
  const auto base = layouts_.measure(textSpec("Lumacet"));
  EXPECT_GT(base.baseline, 0);
  // The baseline is measured from the top of the text, so it falls within the height.
  EXPECT_LT(base.baseline, base.height);
  auto bigger = textSpec("Lumacet");
  bigger.size = 40;
  // Double the size gives double the width, within one unit for rounding.
  EXPECT_NEAR(layouts_.measure(bigger).width, 2 * base.width, 1);
  auto spaced = textSpec("Lumacet");
  spaced.letter_spacing = 2;
  // The space comes after each of the seven letters.
  EXPECT_NEAR(layouts_.measure(spaced).width, base.width + 7 * 2, 0.5);
  auto bold = textSpec("Lumacet");
  bold.weight = 700;
  EXPECT_GT(layouts_.measure(bold).width, base.width);
}

TEST_F(TextLayoutsTest, LinesAreTheirSizeTimesTheLineHeightInEveryFont) {
  // Roboto, DejaVu Sans and the CJK face each have lines of their own height;
  // where fonts share a line, their baselines still sit apart by a hair.
  const struct {
    const char* text;
    double tolerance;
  } cases[] = {{"Ctrl", 0},         {"\u232B", 0},           {"\u2191", 0},
               {"\uD55C\uC790", 0}, {"\uD55C/\uC601", 0.25}, {"Ctrl \u2630", 0.25}};
  for (const auto& c : cases) {
    auto line = textSpec(c.text);
    line.size = 24;
    // A factor of the size, not a height: 24 * (32 / 24) = 32.
    line.line_height = 32.0 / 24;
    EXPECT_NEAR(layouts_.measure(line).height, 32, c.tolerance) << c.text;
    auto wrapped = line;
    // Forces a break wherever one is possible, so lines in different fonts must each come out 32
    // high. The tolerance applies per line and so grows with their number.
    wrapped.max_width = 0;
    const auto lines = layouts_.measure(wrapped);
    EXPECT_NEAR(lines.height, 32 * lines.line_count, c.tolerance * lines.line_count) << c.text;
  }
}

TEST_F(TextLayoutsTest, InkStaysWithinAQuarterOfTheSizeAroundTheMeasuredBox) {
  struct Case {
    const char* text;
    const char* family;
    double maxWidth;
    EngineTextAlign align;
  };
  const Case cases[] = {
      {"ÅÉÎ jgqy ÿ", nullptr, -1, ENGINE_TEXT_ALIGN_START},
      {"Йй Щщ ЁЫ", nullptr, -1, ENGINE_TEXT_ALIGN_START},
      {"键盘测试 キーボード 한국어", nullptr, -1, ENGINE_TEXT_ALIGN_START},
      {"⌫ ☰ ← ↑ → ↓ −", nullptr, -1, ENGINE_TEXT_ALIGN_START},
      {"\xee\x97\x92\xee\x85\x8a", "Material Icons", -1, ENGINE_TEXT_ALIGN_START},
      {"W", "monospace", -1, ENGINE_TEXT_ALIGN_START},
      {"Centred", nullptr, 150, ENGINE_TEXT_ALIGN_CENTER},
      {"At the end", nullptr, 150, ENGINE_TEXT_ALIGN_END},
      {"Far too long for its width", nullptr, 60, ENGINE_TEXT_ALIGN_CENTER},
  };
  // The text starts 100 pixels in from the top and left, so ink that strays out of its box lands
  // on the surface and is found, not lost at the edge.
  constexpr int side = 400, origin = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EngineTextSpec spec = textSpec(c.text, c.family, c.maxWidth);
    spec.align = c.align;
    spec.size = 24;
    // A8 holds coverage alone, so a byte other than 0 is ink whatever the colour.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, side, side);
    cairo_t* cairo = cairo_create(surface);
    layouts_.draw(cairo, spec, origin, origin, 0xFF000000);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    const EngineTextMetrics metrics = layouts_.measure(spec);
    // The measured width is that of the text, not of the width it is aligned in, so the box starts
    // further right by the spare room: with 150 and a text of 70, by 40 when centred and by 80 at
    // the end.
    double left = origin;
    if (c.maxWidth >= 0 && c.align != ENGINE_TEXT_ALIGN_START) {
      left += (c.maxWidth - metrics.width) / (c.align == ENGINE_TEXT_ALIGN_END ? 1 : 2);
    }
    // Ink may pass the box by 24 / 4 = 6 pixels on each side, for accents, descenders and
    // overhangs.
    const double margin = spec.size / 4;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows may be padded, so they are stepped by the stride and not by the side.
    const int stride = cairo_image_surface_get_stride(surface);
    int inked = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        if (data[y * stride + x] == 0) continue;
        ++inked;
        EXPECT_GE(x, left - margin) << x << "," << y;
        EXPECT_LT(x, left + metrics.width + margin) << x << "," << y;
        EXPECT_GE(y, origin - margin) << x << "," << y;
        EXPECT_LT(y, origin + metrics.height + margin) << x << "," << y;
      }
    }
    // A blank surface would meet the bounds above without testing them.
    EXPECT_GT(inked, 0);
    cairo_surface_destroy(surface);
  }
}

TEST_F(TextLayoutsTest, SameSpecIsLaidOutOnce) {
  layouts_.measure(textSpec("cached", nullptr, 100));
  layouts_.measure(textSpec("cached", nullptr, 100));
  EXPECT_EQ(layouts_.kept(), 1u);
  // The width is part of what tells specs apart, even where the text fits both: 101 adds a second
  // entry beside 100.
  layouts_.measure(textSpec("cached", nullptr, 101));
  EXPECT_EQ(layouts_.kept(), 2u);
}

TEST_F(TextLayoutsTest, ATextThatFitsItsWidthIsMadeFromTheOneWithoutWidth) {
  for (const EngineTextAlign align :
       {ENGINE_TEXT_ALIGN_START, ENGINE_TEXT_ALIGN_CENTER, ENGINE_TEXT_ALIGN_END}) {
    auto spec = textSpec("Esc");
    spec.align = align;
    layouts_.measure(spec);
    spec.max_width = 100.5;
    // Fits within 100.5, so it is derived from the layout just made without a width.
    layouts_.measure(spec);
  }
  // One layout for each of the three alignments, though six specs were measured.
  EXPECT_EQ(layouts_.laidOut(), 3u);
  auto narrow = textSpec("Esc", nullptr, 10);  // too narrow: wraps
  EXPECT_GT(layouts_.measure(narrow).line_count, 1);
  // A text that must wrap can't be derived from the single line, so it costs a layout of its own:
  // 3 + 1 = 4.
  EXPECT_EQ(layouts_.laidOut(), 4u);
}

// The kept glyphs draw exactly what Pango draws of the same layout, at
// fractional places and scales, in every way a text is laid out, also when
// made from the text laid out without its width.
TEST_F(TextLayoutsTest, DrawsThePixelsOfPangosOwnRenderer) {
  struct Case {
    const char* text;
    const char* family;
    double maxWidth;
    EngineTextAlign align;
    int maxLines;
    bool ellipsis;
    double letterSpacing, lineHeight;
  };
  const Case cases[] = {
      {"Keyboard tester", nullptr, -1, ENGINE_TEXT_ALIGN_START, 0, false, 0, 0},
      {"Проверка 键盘测试 キーボード 한국어 ⌫ ☰ ←", nullptr, -1, ENGINE_TEXT_ALIGN_START, 0, false,
       0, 0},
      {"\xee\x97\x92\xee\x85\x8a", "Material Icons", -1, ENGINE_TEXT_ALIGN_START, 0, false, 0, 0},
      {"0x04", "monospace", -1, ENGINE_TEXT_ALIGN_START, 0, false, 0, 0},
      {"one two three four five six seven", nullptr, 90, ENGINE_TEXT_ALIGN_CENTER, 0, false, 0,
       1.4},
      {"one two three four five six seven", nullptr, 90, ENGINE_TEXT_ALIGN_END, 2, false, 0, 0},
      {"one two three four five six seven", nullptr, 90, ENGINE_TEXT_ALIGN_START, 2, true, 0, 0},
      {"SPACED OUT", nullptr, -1, ENGINE_TEXT_ALIGN_START, 0, false, 1.5, 0},
      {"Caps Lock", nullptr, 61, ENGINE_TEXT_ALIGN_CENTER, 1, false, 0, 0},
      {"⌫", nullptr, 40, ENGINE_TEXT_ALIGN_CENTER, 1, false, 0, 0},
      {"Right Shift", nullptr, 96, ENGINE_TEXT_ALIGN_START, 1, true, 0, 0},
      {"0x2A", "monospace", 72.25, ENGINE_TEXT_ALIGN_END, 0, false, 0, 0},
      {"Tested: 57 of 104", nullptr, 240, ENGINE_TEXT_ALIGN_START, 0, false, 0.5, 0},
  };
  constexpr int width = 320, height = 200;
  for (const Case& c : cases) {
    for (const double scale : {1.0, 1.5}) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(scale));
      EngineTextSpec spec = textSpec(c.text, c.family, c.maxWidth);
      spec.align = c.align;
      spec.max_lines = c.maxLines;
      spec.ellipsis = c.ellipsis;
      spec.letter_spacing = c.letterSpacing;
      spec.line_height = c.lineHeight;
      // Fresh for each case and scale, and shown the text without a width first, so that a spec
      // which fits is derived from that one. The results must not differ from those of layouts_.
      TextLayouts fromUnbounded;
      EngineTextSpec unbounded = spec;
      unbounded.max_width = -1;
      fromUnbounded.measure(unbounded);
      const EngineTextMetrics direct = layouts_.measure(spec), made = fromUnbounded.measure(spec);
      // Compared exactly, with no tolerance: a caller must not be able to tell a derived layout
      // from a direct one.
      EXPECT_EQ(std::tie(made.width, made.height, made.baseline, made.line_count, made.truncated),
                std::tie(direct.width, direct.height, direct.baseline, direct.line_count,
                         direct.truncated));
      std::vector<unsigned char> kept, derived, pango;
      // Draws the same picture three times on equal surfaces: from layouts_, from fromUnbounded
      // and by Pango itself.
      for (auto* pixels : {&kept, &derived, &pango}) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cairo = cairo_create(surface);
        cairo_scale(cairo, scale, scale);
        if (pixels != &pango) {
          (pixels == &kept ? layouts_ : fromUnbounded).draw(cairo, spec, 10.3, 20.7, 0xFF204060);
        } else {
          const auto layout = layouts_.layoutOf(spec);
          // Only a limit without an ellipsis needs the clip; with one, Pango shortens the layout
          // by itself.
          if (c.maxLines > 0 && !c.ellipsis) {
            // Pango shows every line: the lines past the limit are cut off.
            const EngineTextMetrics metrics = layouts_.measure(spec);
            PangoRectangle logical;
            pango_layout_get_extents(layout.get(), nullptr, &logical);
            // Pango's extents are in units of 1 / PANGO_SCALE and are divided back. The logical x
            // moves the clip along with centred or end-aligned text, while the height is the
            // measured one, which stops at the line limit.
            cairo_rectangle(cairo, 10.3 + static_cast<double>(logical.x) / PANGO_SCALE, 20.7,
                            static_cast<double>(logical.width) / PANGO_SCALE, metrics.height);
            cairo_clip(cairo);
          }
          // The same colour as the 0xFF204060 given to draw, split into red, green and blue.
          cairo_set_source_rgb(cairo, 0x20 / 255.0, 0x40 / 255.0, 0x60 / 255.0);
          // Must match the place given to draw: a shift of even part of a pixel would change the
          // antialiasing.
          cairo_move_to(cairo, 10.3, 20.7);
          pango_cairo_show_layout(cairo, layout.get());
        }
        cairo_destroy(cairo);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Copies the pixels out before the surface that owns them is destroyed. The surfaces have
        // the same format and size, so the strides and buffer lengths match too.
        pixels->assign(data, data + cairo_image_surface_get_stride(surface) * height);
        cairo_surface_destroy(surface);
      }
      // Three blank pictures would be equal as well, so Pango's must contain ink.
      EXPECT_TRUE(std::any_of(pango.begin(), pango.end(), [](unsigned char v) { return v != 0; }));
      // Each byte must match, antialiased edges included.
      EXPECT_TRUE(kept == pango);
      EXPECT_TRUE(derived == pango);
    }
  }
}

}  // namespace
}  // namespace engine
