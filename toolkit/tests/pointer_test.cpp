/*
 * Checks how pointer events become taps, presses, hover changes, cursors, secondary taps and long
 * presses. Two fixtures build nested pointer areas whose callbacks append to logs; the tests send
 * events in view coordinates and compare the logs. The first fixture is drawn at half size, so
 * hits must pass through a scale. The second takes over the posting of delayed tasks, so that a
 * test decides when the time for a long press has passed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/async/ui_thread.h"
#include "toolkit/gestures/pointer_area.h"
#include "toolkit/layout/align.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/scale_down_to_fit.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"

namespace ui {
namespace {

using testing::TestView;

// Two buttons side by side on a page that also listens for taps; the right
// button sits inside a card that listens too. Everything is scaled down by
// one half.
class Fixture {
 public:
  // The view is declared before the logs and so is built before them. page() merely stores this in
  // its callbacks, and the first frame waits for the constructor's body, when the logs exist.
  Fixture() : view(page(), {300, 50}) { view.frame(); }

  Widget page() {
    auto log = [this](std::string name) { return [this, name] { taps.push_back(name); }; };
    auto hoverLog = [this](std::string name) {
      return [this, name](bool inside) { hovers.push_back(name + (inside ? "+" : "-")); };
    };
    Widget left =
        PointerArea({.onTap = log("left"), .onHover = hoverLog("left"), .cursor = Cursor::click},
                    SizedBox({100, 100}));
    // The card is 100 wide, of which 20 on every side is padding, so it can be hit without hitting
    // the button inside it.
    Widget right = PointerArea(
        {.onTap = log("card")},
        Padding(20, PointerArea({.onTap = log("right"),
                                 .onPress = [this](bool down) { pressed.push_back(down); },
                                 .cursor = Cursor::click},
                                SizedBox({60, 60}))));
    return PointerArea(
        {.onTap = log("page")},
        Align(Alignment::topLeft,
              ScaleDownToFit(SizedBox({600, 100}, Row({left, SizedBox({.width = 100}), right},
                                                      {.cross = CrossAxisAlignment::start})))));
  }

  TestView view;
  std::vector<std::string> taps;
  std::vector<std::string> hovers;
  std::vector<bool> pressed;
};

TEST(Pointer, ATapReachesTheInnermostTapAreaUnderIt) {
  struct Case {
    Offset at;  // view coordinates: the content is drawn at half size
    const char* expected;
  };
  // Each point doubles to its place in the content: 115 becomes 230, inside the right button (220
  // to 280), while 102 becomes 204, in the card's padding. 75 falls in the gap and 250 beyond the
  // card, so both reach the page.
  for (Case c : {Case{{25, 25}, "left"}, Case{{75, 25}, "page"}, Case{{115, 25}, "right"},
                 Case{{102, 25}, "card"}, Case{{250, 25}, "page"}}) {
    // A new fixture for each case keeps the logs of earlier taps out of the comparison.
    Fixture f;
    f.view.tap(c.at);
    EXPECT_EQ(f.taps, (std::vector<std::string>{c.expected})) << c.at.x;
  }
}

TEST(Pointer, APressReleasedElsewhereIsNoTap) {
  Fixture f;
  f.view.pointer(ENGINE_POINTER_DOWN, {115, 25}, ENGINE_BUTTON_PRIMARY);
  f.view.pointer(ENGINE_POINTER_MOVE, {25, 25});
  f.view.pointer(ENGINE_POINTER_UP, {25, 25}, ENGINE_BUTTON_PRIMARY);
  EXPECT_TRUE(f.taps.empty());
  // The pressed area is told of the release even though the pointer is now over another one;
  // otherwise it would go on looking pressed.
  EXPECT_EQ(f.pressed, (std::vector<bool>{true, false}));

  // The secondary button does not tap.
  f.view.pointer(ENGINE_POINTER_DOWN, {115, 25}, ENGINE_BUTTON_SECONDARY);
  f.view.pointer(ENGINE_POINTER_UP, {115, 25}, ENGINE_BUTTON_SECONDARY);
  EXPECT_TRUE(f.taps.empty());
}

TEST(Pointer, HoverAndThePointingHandFollowThePointer) {
  Fixture f;
  EXPECT_EQ(f.view.cursor(), ENGINE_CURSOR_BASIC);
  f.view.pointer(ENGINE_POINTER_MOVE, {25, 25});
  EXPECT_EQ(f.view.cursor(), ENGINE_CURSOR_CLICK);
  // A move within the same area must not report entering again: the log below has one "left+" for
  // this visit.
  f.view.pointer(ENGINE_POINTER_MOVE, {30, 30});
  f.view.pointer(ENGINE_POINTER_MOVE, {75, 25});
  EXPECT_EQ(f.view.cursor(), ENGINE_CURSOR_BASIC);
  f.view.pointer(ENGINE_POINTER_MOVE, {115, 25});
  EXPECT_EQ(f.view.cursor(), ENGINE_CURSOR_CLICK);
  f.view.pointer(ENGINE_POINTER_MOVE, {25, 25});
  // Leaving the view ends the hover like moving off the area does, which gives the last "left-"
  // and the basic cursor.
  f.view.pointer(ENGINE_POINTER_LEAVE, {});
  EXPECT_EQ(f.view.cursor(), ENGINE_CURSOR_BASIC);
  EXPECT_EQ(f.hovers, (std::vector<std::string>{"left+", "left-", "left+", "left-"}));
}

// A tap area around a smaller area that listens for the secondary button
// and long presses, as a board around its caps. Delayed tasks wait for the
// test to run them.
class MarkFixture {
 public:
  // due is a point on the fixture's own clock, not a delay: a task posted at 100 ms with a delay
  // of 500 ms is due at 600.
  struct Timer {
    std::chrono::milliseconds due;
    UiTask task;
  };

  MarkFixture()
      : view(PointerArea(
                 {.onTap = [this] { events.push_back("tap"); }},
                 Align(Alignment::topLeft,
                       Padding(20, PointerArea(
                                       {.onSecondaryTap = [this] { events.push_back("secondary"); },
                                        .onLongPress = [this] { events.push_back("long"); }},
                                       SizedBox({40, 40}))))),
             {200, 200}) {
    setUiTaskPoster([this](std::chrono::milliseconds delay, UiTask task) {
      timers.push_back({elapsed + delay, std::move(task)});
    });
    view.frame();
  }
  // The poster is shared by the whole program and its lambda holds this, so it has to be unset
  // before the fixture goes away.
  ~MarkFixture() { setUiTaskPoster(nullptr); }

  // Moves the time on and runs the tasks then due.
  void advance(std::chrono::milliseconds by) {
    elapsed += by;
    std::vector<Timer> waiting;
    for (Timer& timer : std::exchange(timers, {})) {
      // A task due exactly now runs too, so advancing by longPressDuration is enough to fire a
      // long press.
      if (timer.due <= elapsed) {
        timer.task();
      } else {
        waiting.push_back(std::move(timer));
      }
    }
    timers = std::move(waiting);
  }

  TestView view;
  std::vector<std::string> events;
  std::chrono::milliseconds elapsed{0};
  std::vector<Timer> timers;
};

TEST(Pointer, TheSecondaryButtonReachesTheInnermostAreaThatListensForIt) {
  struct Case {
    Offset down, up;
    std::vector<std::string> expected;
  };
  // Press and release must both fall on the inner area. The outer one listens for primary taps
  // alone, so a secondary click on it leaves the log empty.
  for (const Case& c : {Case{{40, 40}, {40, 40}, {"secondary"}},
                        Case{{40, 40}, {150, 150}, {}},  // released outside
                        Case{{150, 150}, {150, 150}, {}}}) {
    MarkFixture f;
    f.view.pointer(ENGINE_POINTER_DOWN, c.down, ENGINE_BUTTON_SECONDARY);
    f.view.pointer(ENGINE_POINTER_MOVE, c.up);
    f.view.pointer(ENGINE_POINTER_UP, c.up, ENGINE_BUTTON_SECONDARY);
    EXPECT_EQ(f.events, c.expected) << c.down.x << " to " << c.up.x;
  }
}

TEST(Pointer, ALongPressFiresOnceHeldLongEnoughAndStillAndThenMakesNoTap) {
  using std::chrono::milliseconds;
  struct Case {
    const char* name;
    milliseconds held;
    Offset moveTo;  // while held
    std::vector<std::string> expected;
  };
  const Offset start{40, 40};
  for (const Case& c :
       {Case{"held long enough", longPressDuration, start, {"long"}},
        Case{"let go too early", longPressDuration - milliseconds(1), start, {"tap"}},
        Case{"moved within the slop", longPressDuration, {40 + longPressSlop, 40}, {"long"}},
        Case{"moved beyond the slop", longPressDuration, {41 + longPressSlop, 40}, {"tap"}}}) {
    MarkFixture f;
    f.view.pointer(ENGINE_POINTER_MOVE, start);
    f.view.pointer(ENGINE_POINTER_DOWN, start, ENGINE_BUTTON_PRIMARY);
    f.view.pointer(ENGINE_POINTER_MOVE, c.moveTo);
    f.advance(c.held);
    f.view.pointer(ENGINE_POINTER_UP, c.moveTo, ENGINE_BUTTON_PRIMARY);
    // A task that comes after the release changes nothing.
    f.advance(longPressDuration);
    EXPECT_EQ(f.events, c.expected) << c.name;
  }
}

TEST(Pointer, ALongPressIsCancelledWhenThePointerLeavesTheView) {
  MarkFixture f;
  f.view.pointer(ENGINE_POINTER_DOWN, {40, 40}, ENGINE_BUTTON_PRIMARY);
  f.view.pointer(ENGINE_POINTER_LEAVE, {});
  // The poster has no way to withdraw a task, so one posted by the press still runs here and must
  // find the press cancelled.
  f.advance(longPressDuration);
  EXPECT_TRUE(f.events.empty());
}

}  // namespace
}  // namespace ui
