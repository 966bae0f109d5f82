/*
 * Tests colour animation against a clock that the tests move by hand. Each state publishes itself
 * through a static pointer, so a test can call setState() from outside the tree. The pump() after
 * that starts the animation, advance() moves the time, and the next pump() draws the colour for
 * it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "toolkit/animation/animated_value.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/decorated_box.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using testing::TestView;

// A strip whose colour a test sets; the strip animates towards it.
class Strip : public StatefulWidget {
 public:
  std::unique_ptr<StateBase> createState() const override;
};

class StripState : public State<Strip> {
 public:
  // Names the state initialised last, so it may be used only while that strip is in the tree.
  static inline StripState* last = nullptr;
  void initState() override { last = this; }
  Widget build(BuildContext&) override {
    return AnimatedColor(target, 200ms, [](BuildContext&, const Color& color) -> Widget {
      return DecoratedBox({.color = color});
    });
  }
  Color target = 0xFF000000;
};

std::unique_ptr<StateBase> Strip::createState() const { return std::make_unique<StripState>(); }

// The last fill is the one painted on top. With no fill at all the result is a default Color.
Color drawnColor(const TestView& view) {
  auto fills = view.canvas().ofKind(testing::OpKind::fill);
  return fills.empty() ? Color() : fills.back()->color;
}

TEST(Animation, AColourChangeMovesThroughIntermediateValuesOver200Milliseconds) {
  TestView view{Strip()};
  view.frame();
  EXPECT_EQ(drawnColor(view), Color(0xFF000000));
  // The first build shows its target at once; there is nothing to animate from.
  EXPECT_FALSE(view.frameRequested());

  StripState::last->setState([] { StripState::last->target = 0xFFC86428; });
  struct Step {
    std::chrono::milliseconds after;
    Color expected;
  };
  // The waits add up to 0, 100, 150 and 200 ms. The target's channels are 200, 100 and 40, so
  // halfway gives 100, 50, 20 (643214) and three quarters 150, 75, 30 (964B1E).
  for (Step step : {Step{0ms, 0xFF000000}, Step{100ms, 0xFF643214}, Step{50ms, 0xFF964B1E},
                    Step{50ms, 0xFFC86428}}) {
    view.advance(step.after);
    // A pump that draws nothing would mean that the animation had stopped asking for frames too
    // early.
    ASSERT_TRUE(view.pump()) << step.after.count();
    EXPECT_EQ(drawnColor(view).argb, step.expected.argb) << step.after.count();
  }
  // Finished: no more frames until something changes.
  EXPECT_FALSE(view.frameRequested());
}

TEST(Animation, ANewTargetMidwayStartsFromTheColourOnScreen) {
  TestView view{Strip()};
  view.frame();
  StripState::last->setState([] { StripState::last->target = 0xFFC8C8C8; });
  view.pump();
  view.advance(100ms);
  view.pump();
  // Halfway from 0 to 200 is 100, or 0x64.
  EXPECT_EQ(drawnColor(view).argb, 0xFF646464u);
  StripState::last->setState([] { StripState::last->target = 0xFF000000; });
  view.pump();
  view.advance(100ms);
  view.pump();
  // Half of the way from 0x64 back to 0 is 0x32. A restart from the old target 0xC8 would show
  // 0x64 here.
  EXPECT_EQ(drawnColor(view).argb, 0xFF323232u);
}

// Shows the strip until a test takes it away.
class StripHolder : public StatefulWidget {
 public:
  std::unique_ptr<StateBase> createState() const override;
};

class StripHolderState : public State<StripHolder> {
 public:
  static inline StripHolderState* last = nullptr;
  void initState() override { last = this; }
  Widget build(BuildContext&) override {
    if (showStrip) return Strip();
    return SizedBox({});
  }
  bool showStrip = true;
};

std::unique_ptr<StateBase> StripHolder::createState() const {
  return std::make_unique<StripHolderState>();
}

TEST(Animation, AnAnimationThatLeavesTheTreeMidwayStops) {
  TestView view{StripHolder()};
  view.frame();
  StripState::last->setState([] { StripState::last->target = 0xFFC8C8C8; });
  view.pump();
  view.advance(100ms);
  view.pump();
  StripHolderState::last->setState([] { StripHolderState::last->showStrip = false; });
  view.pump();
  view.advance(100ms);
  // The animation had 100 ms left, yet with its strip gone it must not ask for another frame.
  EXPECT_FALSE(view.pump());
  EXPECT_TRUE(view.canvas().ofKind(testing::OpKind::fill).empty());
}

TEST(Animation, ColoursMixChannelByChannel) {
  // 255 × 0.5 = 127.5 rounds up to 0x80.
  EXPECT_EQ(lerp(0x00000000, 0xFFFFFFFF, 0.5).argb, 0x80808080u);
  // A quarter of the way, red goes from 16 to 24 (0x18) and blue falls from 48 to 40 (0x28), so
  // both directions are covered.
  EXPECT_EQ(lerp(0xFF102030, 0xFF302010, 0.25).argb, 0xFF182028u);
  // A position beyond 1 stops at the end colour instead of overflowing the channels.
  EXPECT_EQ(lerp(0xFF000000, 0xFFFFFFFF, 2).argb, 0xFFFFFFFFu);
  EXPECT_EQ(Color(0xFF3D5AFE).withOpacity(0.5).argb, 0x803D5AFEu);
}

}  // namespace
}  // namespace ui
