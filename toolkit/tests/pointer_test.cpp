#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  Fixture() : view(page(), {300, 50}) { view.frame(); }

  Widget page() {
    auto log = [this](std::string name) { return [this, name] { taps.push_back(name); }; };
    auto hoverLog = [this](std::string name) {
      return [this, name](bool inside) { hovers.push_back(name + (inside ? "+" : "-")); };
    };
    Widget left =
        PointerArea({.onTap = log("left"), .onHover = hoverLog("left"), .cursor = Cursor::click},
                    SizedBox({100, 100}));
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
  for (Case c : {Case{{25, 25}, "left"}, Case{{75, 25}, "page"}, Case{{115, 25}, "right"},
                 Case{{102, 25}, "card"}, Case{{250, 25}, "page"}}) {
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
  f.view.pointer(ENGINE_POINTER_MOVE, {30, 30});
  f.view.pointer(ENGINE_POINTER_MOVE, {75, 25});
  EXPECT_EQ(f.view.cursor(), ENGINE_CURSOR_BASIC);
  f.view.pointer(ENGINE_POINTER_MOVE, {115, 25});
  EXPECT_EQ(f.view.cursor(), ENGINE_CURSOR_CLICK);
  f.view.pointer(ENGINE_POINTER_MOVE, {25, 25});
  f.view.pointer(ENGINE_POINTER_LEAVE, {});
  EXPECT_EQ(f.view.cursor(), ENGINE_CURSOR_BASIC);
  EXPECT_EQ(f.hovers, (std::vector<std::string>{"left+", "left-", "left+", "left-"}));
}

}  // namespace
}  // namespace ui
