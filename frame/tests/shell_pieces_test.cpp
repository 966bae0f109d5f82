/*
 * Paints a section header and a logo through a complete material app and checks the recorded
 * drawing operations. Shown builds the app around one widget and draws a frame at once, so a test
 * can read the canvas straight after construction. Each test picks operations by kind or text and
 * compares them with the light theme's colours and with sizes worked out from the widget's input.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/src/branding/morvek_logo.h"
#include "frame/src/ui/theme.h"
#include "frame/src/ui/widgets/section_header.h"
#include "toolkit/layout/align.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/app/material_app.h"
#include "toolkit/testing/test_view.h"

namespace morvek {
namespace {

using ui::testing::OpKind;
using ui::testing::PaintOp;

// Shows widget in the light theme, in a box of the given width.
class Shown {
 public:
  // The home closure holds its own copies of widget and width, as it can run after the
  // constructor's parameters are gone.
  Shown(ui::Widget widget, double width)
      : view_(ui::MaterialApp({.title = "Lumacet",
                               .theme = MorvekTheme::light(),
                               .darkTheme = MorvekTheme::dark(),
                               .themeMode = ui::ThemeMode::light,
                               .locale = {"en"},
                               .supportedLocales = {{"en"}},
                               .home = [widget, width](ui::BuildContext&) -> ui::Widget {
                                 // Align lets the box be narrower than the 400-wide view around
                                 // it.
                                 return ui::Align(ui::Alignment::topLeft,
                                                  ui::SizedBox({.width = width}, widget));
                               }}),
              {400, 300}) {
    view_.frame();
  }
  const ui::testing::RecordingCanvas& canvas() const { return view_.canvas(); }

 private:
  ui::testing::TestView view_;
};

TEST(MorvekSectionHeader, ShowsItsTextInCapitalsOnOneLine) {
  const ui::ColorScheme colors = MorvekTheme::light().colors;
  // An empty shown skips the text comparison, so the over-long header is checked for its style and
  // its single line within 120.
  const struct {
    std::string text;
    std::string shown;
    double width;
  } cases[] = {
      {"Last key", "LAST KEY", 300},
      {"Последняя клавиша", "ПОСЛЕДНЯЯ КЛАВИША", 300},
      {"Poslední klávesa and a header far too long for its box", "", 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Shown shown(MorvekSectionHeader(c.text), c.width);
    const auto texts = shown.canvas().ofKind(OpKind::text);
    ASSERT_EQ(texts.size(), 1u);
    const PaintOp& header = *texts.front();
    if (!c.shown.empty()) {
      EXPECT_EQ(header.text, c.shown);
    }
    EXPECT_EQ(header.spec.max_lines, 1);
    EXPECT_TRUE(header.spec.ellipsis);
    EXPECT_EQ(header.spec.weight, 700);
    EXPECT_DOUBLE_EQ(header.spec.letter_spacing, 0.8);
    EXPECT_EQ(header.color, ui::Color(colors.primary));
    EXPECT_LE(header.rect.width, c.width);
    // A line_height of zero or less counts as unset and becomes 1.25. At size 12 one line would be
    // 15 high, so a header wrapped onto two lines would fail.
    const double lineHeight = header.spec.line_height > 0 ? header.spec.line_height : 1.25;
    EXPECT_NEAR(header.rect.height, header.spec.size * lineHeight, 0.01) << "one line";
  }
}

TEST(MorvekLogo, IsAGradientSquareWithTheMakersInitial) {
  const ui::ColorScheme colors = MorvekTheme::light().colors;
  Shown shown(MorvekLogo(26), 26);
  const auto gradients = shown.canvas().ofKind(OpKind::gradient);
  ASSERT_EQ(gradients.size(), 1u);
  const PaintOp& square = *gradients.front();
  EXPECT_EQ(square.rect.width, 26);
  EXPECT_EQ(square.rect.height, 26);
  // The corner radius scales with the logo's side: 0.28 of 26 is 7.28.
  EXPECT_DOUBLE_EQ(square.radius, 0.28 * 26);
  EXPECT_EQ(square.color, ui::Color(colors.primary));
  EXPECT_EQ(square.endColor, ui::Color(colors.tertiary));
  // The gradient must run from the top left corner to the bottom right one.
  EXPECT_EQ(square.from.x, square.rect.x);
  EXPECT_EQ(square.from.y, square.rect.y);
  EXPECT_EQ(square.to.x, square.rect.x + 26);
  EXPECT_EQ(square.to.y, square.rect.y + 26);

  const PaintOp* letter = shown.canvas().findText("M");
  ASSERT_NE(letter, nullptr);
  EXPECT_DOUBLE_EQ(letter->spec.size, 0.62 * 26);
  EXPECT_EQ(letter->spec.weight, 800);
  EXPECT_DOUBLE_EQ(letter->spec.line_height, 1.0);
  EXPECT_EQ(letter->color, ui::Color(colors.onPrimary));
  // Half the side is 13, so the letter's box has to share its centre with the square.
  EXPECT_NEAR(letter->rect.x + letter->rect.width / 2, square.rect.x + 13, 0.01);
  EXPECT_NEAR(letter->rect.y + letter->rect.height / 2, square.rect.y + 13, 0.01);
}

}  // namespace
}  // namespace morvek
