/*
 * Checks how the different keyboard layouts are drawn: the Enter key that spans two rows, the size
 * of the frame and the set of labels. A test calls show() with a layout's name, which builds a new
 * screen around a BoardView, and then reads the paint operations. Caps are told apart by their
 * fill colour and found through their labels, so the expected positions come from neighbouring
 * caps and not from fixed coordinates. Presses go straight to the controller and need a pump()
 * before the drawing changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tester/src/logic/key_layouts.h"
#include "tester/src/ui/home_view/board_view.h"
#include "tester/tests/screen_harness.h"

namespace lumacet {
namespace {

using ui::Rect;
using ui::testing::OpKind;
using ui::testing::PaintOp;

class BoardLayoutsTest : public ::testing::Test {
 protected:
  // Has to run before colors(), fills() or capOf(), which all use the screen it creates. The view
  // of 1100 x 760 is larger than the largest frame tested here, 946 x 280, so sizes can be checked
  // unscaled.
  void show(std::string_view name) {
    layout = layoutNamed(name);
    ASSERT_NE(layout, nullptr) << name;
    screen = std::make_unique<ScreenHarness>(BoardView(*layout), ui::Size{1100, 760});
  }
  const ui::ColorScheme& colors() const { return screen->theme().colors; }
  std::vector<const PaintOp*> fills(ui::Color color) const {
    return screen->canvas().fillsOf(color);
  }
  // The untested cap whose label this is.
  Rect capOf(std::string_view label) const {
    // Takes the middle of the label and returns the untested fill around it. An empty Rect comes
    // back if the label is not drawn, or if its cap is held or tested and so filled in another
    // colour; look caps up before pressing them.
    const PaintOp* text = screen->canvas().findText(label);
    if (!text) return {};
    const ui::Offset centre{text->rect.x + text->rect.width / 2,
                            text->rect.y + text->rect.height / 2};
    for (const PaintOp* fill : fills(colors().surfaceContainerHighest)) {
      if (fill->rect.contains(centre)) return fill->rect;
    }
    return {};
  }

  const KeyLayout* layout = nullptr;
  std::unique_ptr<ScreenHarness> screen;
};

TEST_F(BoardLayoutsTest, TheTallEnterIsOneCapOverTwoRows) {
  struct Case {
    const char* layout;
    // Left of the upper part, left of the lower part.
    const char* upperNeighbour;
    // The key beside the lower part differs by layout, and so does the label of the key at the
    // left end of that row, which the last column names for the bottom edge.
    const char* lowerNeighbour;
    const char* caps;
  };
  const Case cases[] = {
      {"iso-full", "]", "#", "Caps"},
      {"jis-tkl", "[", "]", "\xE8\x8B\xB1\xE6\x95\xB0"},
      {"abnt2-60", "[", "]", "Caps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    show(c.layout);
    // Untested: the outline as two overlapping parts, the fill as the same
    // two parts inset by the border's width, and no stroke anywhere on it.
    const auto outline = fills(colors().outlineVariant);
    // Ordinary caps draw their border as a stroke, so the tall Enter's two parts are the only
    // fills in the border's colour.
    ASSERT_EQ(outline.size(), 2u);
    const Rect upper = outline[0]->rect, lower = outline[1]->rect;
    const Rect upperLeft = capOf(c.upperNeighbour), lowerLeft = capOf(c.lowerNeighbour);
    const Rect tab = capOf("Tab"), caps = capOf(c.caps), backspace = capOf("\xE2\x8C\xAB");
    EXPECT_DOUBLE_EQ(upper.x, upperLeft.right() + 5);
    EXPECT_DOUBLE_EQ(upper.right(), backspace.right());
    EXPECT_DOUBLE_EQ(upper.y, tab.y);
    EXPECT_DOUBLE_EQ(upper.height, 36);
    // 1.5 key units less the gap: 60 - 5. The lower part is 1.25 units, 50 - 5 = 45, and both end
    // at the same right edge, so the lower one starts 10 px further right.
    EXPECT_DOUBLE_EQ(upper.width, 55);
    EXPECT_DOUBLE_EQ(lower.x, lowerLeft.right() + 5);
    EXPECT_DOUBLE_EQ(lower.right(), upper.right());
    EXPECT_DOUBLE_EQ(lower.y, upper.y) << "the parts do not overlap: a seam between them";
    EXPECT_DOUBLE_EQ(lower.bottom(), caps.bottom());
    EXPECT_DOUBLE_EQ(lower.width, 45);
    // Two caps and the gap between them: 36 + 5 + 36. The lower part starts at the top of the
    // upper one and runs through both rows.
    EXPECT_DOUBLE_EQ(lower.height, 77);
    std::vector<Rect> insides;
    for (const PaintOp* fill : fills(colors().surfaceContainerHighest)) {
      // The box around both parts also takes in the notch at the lower left, where the
      // neighbouring cap reaches 5 px into it. Asking for fills wholly inside leaves that cap out.
      if (upper.unite(lower).contains(fill->rect)) insides.push_back(fill->rect);
    }
    EXPECT_EQ(insides, (std::vector<Rect>{upper.inflate(-1), lower.inflate(-1)}));
    for (const PaintOp* stroke : screen->canvas().ofKind(OpKind::stroke)) {
      // Only the board's frame, around everything, has a stroke there.
      if (stroke->rect.contains(upper.unite(lower))) continue;
      // Tested against each part and not against their common box, because the neighbour's own
      // border may lie in the notch.
      EXPECT_FALSE(stroke->rect.overlaps(upper) || stroke->rect.overlaps(lower));
    }
    const PaintOp* label = screen->canvas().findText("Enter");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(upper.contains(label->rect));
    EXPECT_NEAR(label->rect.y + label->rect.height / 2, upper.y + upper.height / 2, 0.5);

    // Held: both glows, then both fills, in the held colour.
    screen->controller().press("enter", 0x28);
    screen->pump();
    EXPECT_TRUE(fills(colors().outlineVariant).empty());
    std::vector<OpKind> drawn;
    std::vector<Rect> held;
    for (const PaintOp& op : screen->canvas().ops()) {
      if (op.kind == OpKind::glow) drawn.push_back(op.kind);
      if (op.kind == OpKind::fill && op.color == colors().primary) {
        drawn.push_back(op.kind);
        held.push_back(op.rect);
      }
    }
    // The order matters because the parts overlap: a glow painted after the first fill would show
    // on top of the key.
    EXPECT_EQ(drawn, (std::vector<OpKind>{OpKind::glow, OpKind::glow, OpKind::fill, OpKind::fill}));
    // A held key has no border, so the fills take the full outline and not the one inset by 1 px.
    EXPECT_EQ(held, (std::vector<Rect>{upper, lower}));
  }
}

TEST_F(BoardLayoutsTest, PressingTheTallEnterRepaintsOnlyItsCap) {
  show("iso-full");
  const Rect tab = capOf("Tab"), hash = capOf("#"), quote = capOf("'");
  screen->controller().press("enter", 0x28);
  screen->pump();
  const auto& damage = screen->view().drawn().damage();
  // Without a list of damaged boxes the whole view was painted again. The list is also
  // dereferenced below, so the test has to stop here if there is none.
  ASSERT_TRUE(damage) << "repainted the whole view";
  const auto held = fills(colors().primary);
  ASSERT_EQ(held.size(), 2u);
  // Both parts with their glow, 10 px and spread 1 beyond the cap.
  const Rect cap = held[0]->rect.unite(held[1]->rect).inflate(11);
  double area = 0;
  bool covered = false;
  for (const Rect& box : *damage) {
    area += box.area();
    covered = covered || box.contains(cap);
    // The glow may reach into the caps next to Enter, but none of them may lie completely inside a
    // repainted box.
    for (const Rect& other : {tab, hash, quote}) EXPECT_FALSE(box.contains(other));
  }
  EXPECT_TRUE(covered);
  // The key with its glow measures (55 + 22) x (77 + 22) = 7623 square px, so all boxes together
  // may cover about 9529.
  EXPECT_LE(area, cap.area() * 1.25);
}

TEST_F(BoardLayoutsTest, EachSizeDrawsItsFrameAtItsNaturalSize) {
  struct Case {
    const char* layout;
    double width, height;
  };
  // 40 px a key unit, 16 between blocks, 5 below every row of keys, and the
  // frame's 16 px margin and 1 px border on each side.
  const Case cases[] = {
      {"ansi-full", 946, 280}, {"ansi-tkl", 770, 280},  {"jis-75", 674, 280},
      {"iso-60", 634, 239},    {"korean-60", 634, 239}, {"abnt2-full", 946, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    show(c.layout);
    const auto frame = fills(colors().surfaceContainerLow);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_DOUBLE_EQ(frame[0]->rect.width, c.width);
    EXPECT_DOUBLE_EQ(frame[0]->rect.height, c.height);
    const Rect inside = frame[0]->rect.inflate(-17);
    // Both colours are needed: the tall Enter's outline is a fill in the border's colour and must
    // stay within the frame too.
    for (ui::Color color : {colors().surfaceContainerHighest, colors().outlineVariant}) {
      for (const PaintOp* cap : fills(color)) EXPECT_TRUE(inside.contains(cap->rect));
    }
  }
}

TEST_F(BoardLayoutsTest, ABoardDrawsTheKeysOfItsLayoutOnly) {
  struct Case {
    const char* layout;
    std::vector<std::string> drawn, absent;
  };
  // findText() compares whole labels: jis-full draws one that begins with a backslash, yet a lone
  // backslash counts as absent there.
  const Case cases[] = {
      {"ansi-full", {"\\", "Caps", "Num"}, {"<>|", "#"}},
      {"iso-full", {"<>|", "#"}, {"\\"}},
      {"jis-full",
       {"\\\xE3\x82\x8D", "\xE3\x81\x8B\xE3\x81\xAA", "\xC2\xA5", "\xE5\xA4\x89\xE6\x8F\x9B",
        "\xE7\x84\xA1\xE5\xA4\x89\xE6\x8F\x9B", "\xE8\x8B\xB1\xE6\x95\xB0"},
       {"Caps", "\\", "#"}},
      {"korean-tkl", {"\xED\x95\x9C/\xEC\x98\x81", "\xED\x95\x9C\xEC\x9E\x90"}, {"Num", "#"}},
      {"abnt2-full", {"\xC3\x87", "\\", "/", ","}, {"#", "<>|"}},
      {"ansi-75", {"Esc", "F12", "PrtSc", "Del", "Home", "End"}, {"Ins", "ScrLk", "Pause", "Num"}},
      {"ansi-60", {"Esc", "Shift"}, {"`", "F1", "Del", "Num"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    show(c.layout);
    for (const std::string& label : c.drawn) {
      EXPECT_NE(screen->canvas().findText(label), nullptr) << label;
    }
    for (const std::string& label : c.absent) {
      EXPECT_EQ(screen->canvas().findText(label), nullptr) << label;
    }
    // One label a cap (the space bar's empty), and no other text.
    EXPECT_EQ(screen->canvas().texts().size(), static_cast<size_t>(layout->keyCount()));
  }
}

}  // namespace
}  // namespace lumacet
