#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "toolkit/layout/align.h"
#include "toolkit/layout/divider.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/scale_down_to_fit.h"
#include "toolkit/layout/scroll_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/layout/stack.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/decorated_box.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::TestView;

// The key is how a test finds the child again after layout. A size given here can still be
// overruled by the parent: the strip with width 0 in the stack case becomes 190 wide.
Widget box(double width, double height, const char* key) {
  return keyed(key, SizedBox({width, height}));
}

// Only the keys listed in expected are checked; a tree may hold others, such as "top" in the case
// of the short lower half.
struct LayoutCase {
  const char* name;
  Widget root;
  Size view;
  std::vector<std::pair<const char*, Rect>> expected;  // global bounds by key
};

// The flex cases give fixed children their size first and share out the rest. In 800, a panel of
// 340 and a line of 1 leave 459. In 500, a fixed 100 leaves 400, split 1:3 into 100 and 300. A
// column packed at the end of 100 needs 10 + 5 + 20 = 35, so it starts at 65 and its second child
// at 80. An empty SizedBox fills the space where its parent forces a size, as under Expanded or
// Padding, but shrinks to nothing as a plain child of the stack.
std::vector<LayoutCase> layoutCases() {
  // At this size the ellipsis case gives the title 50 - 20 = 30, room for six glyphs including the
  // ellipsis. The row centres its children by default, so the text sits at (20 - 12.5) / 2 = 3.75
  // and the box at 5.
  const TextStyle tenPixels{.size = 10};
  // Scaling takes the tighter side and never enlarges: 497 / 994 = 0.5 gives a height of 164,
  // centred at (600 - 164) / 2 = 218, while in 1200 by 800 the board keeps its size. Anchored
  // scroll areas show the end of their content: 120 in a height of 100 puts the first child at
  // -20. In the lower-half cases the 200 left under the top box are halved by the spacer and the
  // expanded child, so 130 of content ending at 300 starts at 170, and a block of 60 at 240.
  return {
      {"row fills the height; expanded takes the rest",
       Row({keyed("panel", SizedBox({.width = 340})), keyed("line", VerticalDivider(0xFF000000)),
            keyed("board", Expanded(SizedBox({})))},
           {.cross = CrossAxisAlignment::stretch}),
       {800, 600},
       {{"panel", {0, 0, 340, 600}}, {"line", {340, 0, 1, 600}}, {"board", {341, 0, 459, 600}}}},
      {"expanded children share the free space by flex",
       Row({keyed("one", Expanded(SizedBox({}), 1)), keyed("three", Expanded(SizedBox({}), 3)),
            box(100, 10, "fixed")},
           {.cross = CrossAxisAlignment::stretch}),
       {500, 40},
       {{"one", {0, 0, 100, 40}}, {"three", {100, 0, 300, 40}}, {"fixed", {400, 0, 100, 40}}}},
      {"column at the end with spacing, aligned at the start",
       Column({box(30, 10, "a"), box(20, 20, "b")},
              {.main = MainAxisAlignment::end, .cross = CrossAxisAlignment::start, .spacing = 5}),
       {100, 100},
       {{"a", {0, 65, 30, 10}}, {"b", {0, 80, 20, 20}}}},
      {"spacer pushes the last child to the end",
       Row({box(10, 10, "left"), Spacer(), box(10, 10, "right")}),
       {100, 10},
       {{"left", {0, 0, 10, 10}}, {"right", {90, 0, 10, 10}}}},
      {"a loose flexible text is cut with an ellipsis and the next child follows it",
       Row({keyed("title",
                  Flexible(Text("abcdefghij", tenPixels, {.maxLines = 1, .ellipsis = true}))),
            box(20, 10, "version")}),
       {50, 20},
       {{"title", {0, 3.75, 30, 12.5}}, {"version", {30, 5, 20, 10}}}},
      {"a short flexible text keeps its width",
       Row({keyed("title", Flexible(Text("abc", tenPixels))), box(20, 10, "version")},
           {.cross = CrossAxisAlignment::start}),
       {100, 20},
       {{"title", {0, 0, 15, 12.5}}, {"version", {15, 0, 20, 10}}}},
      {"padding insets its child on every side",
       Padding(16, keyed("inner", SizedBox({}))),
       {800, 600},
       {{"inner", {16, 16, 768, 568}}}},
      {"padding with different sides",
       Padding({.left = 1, .top = 2, .right = 3, .bottom = 4}, keyed("inner", SizedBox({}))),
       {100, 100},
       {{"inner", {1, 2, 96, 94}}}},
      {"a board that fits keeps its natural size, centred",
       Center(ScaleDownToFit(box(994, 328, "board"))),
       {1200, 800},
       {{"board", {103, 236, 994, 328}}}},
      {"a board too wide is scaled down evenly and centred",
       Center(ScaleDownToFit(box(994, 328, "board"))),
       {497, 600},
       {{"board", {0, 218, 497, 164}}}},
      {"a board too low is scaled down evenly and centred",
       Center(ScaleDownToFit(box(994, 328, "board"))),
       {1200, 164},
       {{"board", {351.5, 0, 497, 164}}}},
      {"a scroll area anchored at the bottom starts scrolled to its end",
       Column({keyed("area", SizedBox({.height = 100}, ScrollArea(Column({box(200, 80, "notes"),
                                                                          box(200, 40, "button")}),
                                                                  ScrollAnchor::bottom)))},
              {.cross = CrossAxisAlignment::start}),
       {200, 300},
       {{"area", {0, 0, 200, 100}}, {"notes", {0, -20, 200, 80}}, {"button", {0, 60, 200, 40}}}},
      {"a lower half that has room shows its scroll area whole at the bottom",
       Column({box(10, 100, "top"), Spacer(),
               Expanded(Align(Alignment::bottomCenter,
                              ScrollArea(box(200, 60, "block"), ScrollAnchor::bottom)))},
              {.cross = CrossAxisAlignment::stretch}),
       {200, 300},
       {{"top", {0, 0, 200, 100}}, {"block", {0, 240, 200, 60}}}},
      {"a lower half too short scrolls its block, anchored at the bottom",
       Column({box(10, 100, "top"), Spacer(),
               Expanded(Align(Alignment::bottomCenter,
                              ScrollArea(Column({box(200, 90, "notes"), box(200, 40, "button")},
                                                {.size = MainAxisSize::min}),
                                         ScrollAnchor::bottom)))},
              {.cross = CrossAxisAlignment::stretch}),
       {200, 300},
       {{"notes", {0, 170, 200, 90}}, {"button", {0, 260, 200, 40}}}},
      {"stack places positioned children by their edges",
       Stack({keyed("page", SizedBox({})),
              Positioned({.right = 10, .bottom = 20}, box(30, 40, "corner")),
              Positioned({.left = 5, .top = 6, .right = 5}, box(0, 10, "strip"))}),
       {200, 100},
       {{"page", {0, 0, 0, 0}}, {"corner", {160, 40, 30, 40}}, {"strip", {5, 6, 190, 10}}}},
  };
}

TEST(Layout, PlacesChildrenAsTheScreensNeed) {
  for (const LayoutCase& c : layoutCases()) {
    // Failure messages name only the key, and keys such as "board" occur in several cases, so the
    // trace adds the case.
    SCOPED_TRACE(c.name);
    TestView view(c.root, c.view);
    view.frame();
    for (const auto& [key, rect] : c.expected) {
      Element* element = view.findByKey(key);
      // Fatal, because the element is dereferenced next; it ends the whole test, not just this
      // case.
      ASSERT_NE(element, nullptr) << key;
      // Global bounds include scaling and scrolling: a board laid out at 994 wide reports 497
      // under a scale of 0.5, and scrolled children can have a negative top.
      Rect bounds = element->globalBounds();
      EXPECT_DOUBLE_EQ(bounds.x, rect.x) << key;
      EXPECT_DOUBLE_EQ(bounds.y, rect.y) << key;
      EXPECT_DOUBLE_EQ(bounds.width, rect.width) << key;
      EXPECT_DOUBLE_EQ(bounds.height, rect.height) << key;
    }
  }
}

TEST(Layout, ScaledContentIsPaintedUnderTheScale) {
  TestView view(Center(ScaleDownToFit(
                    SizedBox({994, 328}, Padding(24, DecoratedBox({.color = 0xFF112233}))))),
                {497, 600});
  view.frame();
  auto fills = view.canvas().fillsOf(0xFF112233);
  ASSERT_EQ(fills.size(), 1u);
  // The recorded rectangle is already in view coordinates. The padding of 24 shrinks to 12, so the
  // fill starts at x 12 and y 218 + 12 = 230, and measures (994 - 48) / 2 = 473 by (328 - 48) / 2
  // = 140.
  EXPECT_DOUBLE_EQ(fills[0]->transform.scale, 0.5);
  EXPECT_EQ(fills[0]->rect, (Rect{12, 230, 473, 140}));
}

TEST(Layout, WheelScrollsAnAnchoredAreaWithinItsContent) {
  TestView view(
      Column({SizedBox({.height = 100}, ScrollArea(Column({keyed("notes", SizedBox({200, 80})),
                                                           keyed("button", SizedBox({200, 40}))}),
                                                   ScrollAnchor::bottom))},
             {.cross = CrossAxisAlignment::start}),
      {200, 300});
  view.frame();
  // The steps share one view, so each starts where the last one ended. The content is 120 high in
  // an area of 100, which keeps notesTop between -20 and 0. From -20, a dy of -15 gives -5, -50
  // stops at 0, 12 gives -12 and 100 stops at -20.
  struct Step {
    double dy;
    double notesTop;
    bool redraws;
  };
  // Positive dy moves the content up; the area cannot scroll past either end.
  for (Step step : {Step{-15, -5, true}, Step{-50, 0, true}, Step{-10, 0, false},
                    Step{12, -12, true}, Step{100, -20, true}, Step{5, -20, false}}) {
    view.pointer(ENGINE_POINTER_SCROLL, {50, 50}, ENGINE_BUTTON_NONE, step.dy);
    // A wheel turn that cannot move the content must not cost a frame, so pump reports no redraw
    // at either end.
    EXPECT_EQ(view.pump(), step.redraws) << step.dy;
    EXPECT_DOUBLE_EQ(view.findByKey("notes")->globalBounds().y, step.notesTop) << step.dy;
  }
  // Drawn inside the area's clip.
  auto clips = view.canvas().ofKind(testing::OpKind::clip);
  // The last step drew nothing, so these are the operations of the frame before it.
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0]->rect, (Rect{0, 0, 200, 100}));
}

TEST(Layout, ScrollAreaKeepsItsBottomWhenTheViewShrinks) {
  TestView view(
      ScrollArea(Column({keyed("notes", SizedBox({200, 80})), keyed("button", SizedBox({200, 40}))},
                        {.size = MainAxisSize::min}),
                 ScrollAnchor::bottom),
      {200, 200});
  view.frame();
  // The 120 of content fit in 200, so there is nothing to scroll and the anchor does not push the
  // column down: the button sits right under the notes.
  EXPECT_DOUBLE_EQ(view.findByKey("button")->globalBounds().y, 80);
  view.resize({200, 50});
  ASSERT_TRUE(view.pump());
  // The range is now 120 - 50 = 70. Keeping the bottom in view moves everything up by that: 80 -
  // 70 = 10 for the button and -70 for the notes.
  EXPECT_DOUBLE_EQ(view.findByKey("button")->globalBounds().y, 10);
  EXPECT_DOUBLE_EQ(view.findByKey("notes")->globalBounds().y, -70);
}

}  // namespace
}  // namespace ui
