/*
 * Checks the drawing operations that the basic widgets leave on the test canvas. Each test builds
 * a small tree, runs one frame to lay it out and paint it, then compares the recorded operations
 * with rectangles worked out by hand. Operations are picked by index where paint order matters,
 * and otherwise by kind, text or colour. Text sizes come from the test measurer and not from a
 * real font, which makes them exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/layout/align.h"
#include "toolkit/layout/divider.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/container.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/icon.h"
#include "toolkit/widgets/icons.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::OpKind;
using testing::TestView;

TEST(Painting, AHeldCapDrawsGlowFillAndCentredLabel) {
  TestView view(Padding(
      {.left = 10, .top = 20},
      Align(Alignment::topLeft,
            Container({.width = 35,
                       .height = 36,
                       .decoration =
                           BoxDecoration{
                               .color = 0xFF3D5AFE, .radius = 7, .glow = Glow{0x803D5AFE, 10, 1}},
                       .alignment = Alignment::center},
                      Text("A", {.size = 13, .weight = 700, .color = 0xFFFFFFFF})))));
  view.frame();
  const auto& ops = view.canvas().ops();
  ASSERT_EQ(ops.size(), 3u);
  // Paint order is part of the check: the glow comes first so that the fill covers its middle, and
  // the label goes on top.
  EXPECT_EQ(ops[0].kind, OpKind::glow);
  // The glow is recorded with the box's own rectangle. Blur and spread travel beside it and do not
  // enlarge the rectangle.
  EXPECT_EQ(ops[0].rect, (Rect{10, 20, 35, 36}));
  EXPECT_EQ(ops[0].color.argb, 0x803D5AFEu);
  EXPECT_EQ(ops[0].blurRadius, 10);
  EXPECT_EQ(ops[0].spread, 1);
  EXPECT_EQ(ops[1].kind, OpKind::fill);
  EXPECT_EQ(ops[1].rect, (Rect{10, 20, 35, 36}));
  EXPECT_EQ(ops[1].radius, 7);
  // The label's offsets inside the cap are half of what is left over: (35 − 6.5) / 2 = 14.25
  // across and (36 − 16.25) / 2 = 9.875 down.
  EXPECT_EQ(ops[2].kind, OpKind::text);
  EXPECT_EQ(ops[2].text, "A");
  EXPECT_EQ(ops[2].spec.weight, 700);
  EXPECT_EQ(ops[2].color.argb, 0xFFFFFFFFu);
  // 6.5 wide and 16.25 high in the test measurer: centred in the cap.
  EXPECT_EQ(ops[2].rect, (Rect{10 + 14.25, 20 + 9.875, 6.5, 16.25}));
}

TEST(Painting, BordersStayInsideTheBoxAndGradientsRunCornerToCorner) {
  TestView view(Column(
      {SizedBox({100, 50},
                DecoratedBox({.color = 0xFF111111, .border = Border{0xFF222222, 1}, .radius = 18})),
       SizedBox({26, 26},
                DecoratedBox({.gradient = Gradient{0xFF0000FF, 0xFFFF0000}, .radius = 7.28}))},
      {.cross = CrossAxisAlignment::start}));
  view.frame();
  auto strokes = view.canvas().ofKind(OpKind::stroke);
  ASSERT_EQ(strokes.size(), 1u);
  // A stroke is centred on its path, so the path moves in by half the border's width to keep the
  // line inside the box: 100 × 50 becomes 99 × 49 at (0.5, 0.5), and the radius drops from 18 to
  // 17.5.
  EXPECT_EQ(strokes[0]->rect, (Rect{0.5, 0.5, 99, 49}));
  EXPECT_EQ(strokes[0]->radius, 17.5);
  EXPECT_EQ(strokes[0]->strokeWidth, 1);
  auto gradients = view.canvas().ofKind(OpKind::gradient);
  ASSERT_EQ(gradients.size(), 1u);
  // The column puts this box under the first, which is 50 high, so the gradient's end points are
  // in view coordinates: from (0, 50) to (0 + 26, 50 + 26).
  EXPECT_EQ(gradients[0]->rect, (Rect{0, 50, 26, 26}));
  EXPECT_EQ(gradients[0]->from, (Offset{0, 50}));
  EXPECT_EQ(gradients[0]->to, (Offset{26, 76}));
  EXPECT_EQ(gradients[0]->color.argb, 0xFF0000FFu);
  EXPECT_EQ(gradients[0]->endColor.argb, 0xFFFF0000u);
}

TEST(Painting, TextCarriesItsWholeStyleToTheEngine) {
  TextStyle style{.family = "monospace",
                  .size = 12,
                  .weight = 500,
                  .letterSpacing = 0.8,
                  .lineHeight = 1.5,
                  .color = 0xFF777777};
  TestView view(Align(
      Alignment::topLeft,
      SizedBox({.width = 40}, Text("one two three", style, {.maxLines = 2, .ellipsis = true}))));
  view.frame();
  // The operation holds the full string although the third word is cut; the limits on lines and
  // width are passed along for the engine to apply.
  const testing::PaintOp* op = view.canvas().findText("one two three");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->family, "monospace");
  EXPECT_EQ(op->spec.size, 12);
  EXPECT_EQ(op->spec.weight, 500);
  EXPECT_EQ(op->spec.letter_spacing, 0.8);
  EXPECT_EQ(op->spec.line_height, 1.5);
  // The width of the box around the text becomes the wrapping limit. Two words with their space
  // need 7 × 6.8 = 47.6, more than 40, so each line takes one word, and two lines of 12 × 1.5 make
  // the height of 36.
  EXPECT_EQ(op->spec.max_width, 40);
  EXPECT_EQ(op->spec.max_lines, 2);
  EXPECT_EQ(op->spec.ellipsis, 1);
  EXPECT_EQ(op->color.argb, 0xFF777777u);
  // Each word is 3 × 6.8 = 20.4 wide: one word a line, the third cut.
  EXPECT_EQ(op->rect.height, 36);
}

TEST(Painting, IconsAreGlyphsOfTheIconFontCentredInTheirSquare) {
  TestView view(Align(Alignment::topLeft, Icon(icons::refresh, 18, 0xFF3D5AFE)));
  view.frame();
  auto texts = view.canvas().ofKind(OpKind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "\xEE\x97\x95");  // U+E5D5 in UTF-8
  EXPECT_EQ(texts[0]->family, iconFontFamily);
  EXPECT_EQ(texts[0]->spec.size, 18);
  // A line height of 1 makes the line exactly as tall as the icon's size, so the glyph's box
  // matches the 18 by 18 square.
  EXPECT_EQ(texts[0]->spec.line_height, 1);
  EXPECT_EQ(texts[0]->rect, (Rect{0, 0, 18, 18}));
}

TEST(Painting, DividersAreOnePixelLines) {
  TestView view(
      Row({SizedBox({.width = 50}, Column({Divider(0xFF010101)})), VerticalDivider(0xFF020202)},
          {.cross = CrossAxisAlignment::stretch}),
      {200, 100});
  view.frame();
  // The two dividers have different colours so that each can be found by its fill.
  auto horizontal = view.canvas().fillsOf(0xFF010101);
  auto vertical = view.canvas().fillsOf(0xFF020202);
  ASSERT_EQ(horizontal.size(), 1u);
  ASSERT_EQ(vertical.size(), 1u);
  EXPECT_EQ(horizontal[0]->rect, (Rect{0, 0, 50, 1}));
  // Stretching gives the vertical divider the view's full height of 100. It starts at x = 50,
  // where the column's box ends.
  EXPECT_EQ(vertical[0]->rect, (Rect{50, 0, 1, 100}));
}

}  // namespace
}  // namespace ui
