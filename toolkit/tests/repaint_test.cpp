/*
 * Checks how much of the view a frame paints, and that what it paints is in the right place.
 * drawn() gives what the last frame drew, while canvas() gives the screen with earlier frames
 * kept. A damage() without a value means the whole view was painted, and an empty list means
 * nothing was. Most tests draw a first frame, make a change, pump and compare fills.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "toolkit/async/task_queue.h"
#include "toolkit/async/ui_thread.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/scroll_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/container.h"
#include "toolkit/widgets/stateful.h"

namespace ui {
namespace {

using testing::OpKind;
using testing::TestView;

constexpr Color red = 0xFFFF0000, blue = 0xFF0000FF;

// Two swatches; a test sets the second one's colour.
class Swatches : public StatefulWidget {
 public:
  std::unique_ptr<StateBase> createState() const override;
};

class SwatchesState : public State<Swatches> {
 public:
  static inline SwatchesState* last = nullptr;
  void initState() override { last = this; }
  Widget build(BuildContext&) override {
    return Column(
        {Container({.width = 50, .height = 20, .decoration = BoxDecoration{.color = red}}),
         Container({.width = 50, .height = 20, .decoration = BoxDecoration{.color = second}})},
        {.cross = CrossAxisAlignment::start});
  }
  // Changes only the colour, so both swatches keep their places and sizes.
  void paint(Color color) {
    setState([&] { second = color; });
  }
  Color second = red;
};

std::unique_ptr<StateBase> Swatches::createState() const {
  return std::make_unique<SwatchesState>();
}

TEST(Repaint, AFramePaintsOnlyWhatChangedSinceTheOneBefore) {
  TestView view(Swatches(), {200, 100});
  view.frame();
  EXPECT_FALSE(view.drawn().damage()) << "the first frame paints all";
  EXPECT_EQ(view.drawn().fillsOf(red).size(), 2u);

  SwatchesState::last->paint(blue);
  ASSERT_TRUE(view.pump());
  // The second swatch starts where the first, 20 high, ends, so the damage is its box alone: y 20,
  // height 20.
  EXPECT_EQ(view.drawn().damage(), (std::vector<Rect>{{0, 20, 50, 20}}));
  EXPECT_EQ(view.drawn().fillsOf(blue).size(), 1u);
  EXPECT_TRUE(view.drawn().fillsOf(red).empty()) << "drew outside the damage";
  // The screen keeps the rest.
  EXPECT_EQ(view.canvas().fillsOf(red).size(), 1u);
  EXPECT_EQ(view.canvas().fillsOf(blue).size(), 1u);

  // Nothing has asked for a frame here, so the test calls frame() instead of expecting pump() to
  // find work.
  view.frame();
  EXPECT_EQ(view.drawn().damage(), std::vector<Rect>{}) << "an unchanged frame";
}

TEST(Repaint, AFrameAfterSeveralChangesShowsWhatAWholeFrameWould) {
  TestView view(Swatches(), {200, 100});
  view.frame();
  for (Color color : {blue, red, blue}) {
    SwatchesState::last->paint(color);
    ASSERT_TRUE(view.pump());
  }
  // A resize to the same size makes the next frame paint everything, which shows the state the
  // partial frames led to. The last colour was blue, so one swatch of each colour is expected.
  view.resize({200, 100});
  ASSERT_TRUE(view.pump());
  ASSERT_FALSE(view.drawn().damage());
  const auto reds = view.drawn().fillsOf(red), blues = view.drawn().fillsOf(blue);
  ASSERT_EQ(reds.size(), 1u);
  ASSERT_EQ(blues.size(), 1u);
  EXPECT_EQ(reds[0]->rect, (Rect{0, 0, 50, 20}));
  EXPECT_EQ(blues[0]->rect, (Rect{0, 20, 50, 20}));
}

// The content is 80 + 40 = 120 high in a box of 100, so it can scroll by 20 and the 15 asked for
// fits. Red moves from 0 to -15 and blue from 80 to 65.
TEST(Repaint, ContentScrolledWithoutALayoutIsPaintedWhereItMoved) {
  const Widget content =
      Column({Container({.width = 50, .height = 80, .decoration = BoxDecoration{.color = red}}),
              Container({.width = 50, .height = 40, .decoration = BoxDecoration{.color = blue}})},
             {.cross = CrossAxisAlignment::start});
  TestView view(Column({SizedBox({.height = 100}, ScrollArea(content, ScrollAnchor::top))},
                       {.cross = CrossAxisAlignment::start}),
                {200, 300});
  view.frame();
  view.pointer(ENGINE_POINTER_SCROLL, {20, 20}, ENGINE_BUTTON_NONE, 15);
  ASSERT_TRUE(view.pump());
  const auto reds = view.drawn().fillsOf(red), blues = view.drawn().fillsOf(blue);
  ASSERT_EQ(reds.size(), 1u);
  ASSERT_EQ(blues.size(), 1u);
  EXPECT_EQ(reds[0]->rect, (Rect{0, -15, 50, 80}));
  EXPECT_EQ(blues[0]->rect, (Rect{0, 65, 50, 40}));
}

TEST(Repaint, ChangesOfTheWholeViewRepaintAll) {
  const std::vector<std::pair<const char*, std::function<void(TestView&)>>> changes = {
      {"a new size",
       [](TestView& v) {
         v.resize({300, 100});
       }},
      {"pixels lost, same size",
       [](TestView& v) {
         v.resize({200, 100});
       }},
      {"dark platform", [](TestView& v) { v.setBrightness(ENGINE_BRIGHTNESS_DARK); }},
  };
  // Each change gets its own view with a first frame already painted, so a whole repaint can only
  // come from that change.
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    TestView view(Swatches(), {200, 100});
    view.frame();
    change(view);
    ASSERT_TRUE(view.pump());
    EXPECT_FALSE(view.drawn().damage());
    EXPECT_EQ(view.drawn().fillsOf(red).size(), 2u);
  }
}

TEST(Repaint, TheFirstPaintedFrameIsAnnouncedAfterItIsPainted) {
  TaskQueue uiThread;
  uiThread.installAsUiThread();
  TestView view(Swatches(), {200, 100});
  bool painted = false;
  view.view().firstFramePainted().then([&] { painted = true; });
  // Runs waiting tasks before a frame is drawn, to show that registering the callback does not by
  // itself complete it. After the frame the queue has to run again for the callback to arrive.
  uiThread.runPending();
  EXPECT_FALSE(painted);
  view.frame();
  uiThread.runPending();
  EXPECT_TRUE(painted);
  // The queue is local to this test, so the poster is reset before it goes away.
  setUiTaskPoster({});
}

}  // namespace
}  // namespace ui
