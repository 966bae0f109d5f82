/*
 * Checks that content inserted into an Overlay is drawn over the page, shares taps with it and
 * goes away when removed. The page's builder stores a pointer to the overlay it finds in its
 * context, so a first frame has to run before anything can be inserted. Insertion and removal
 * reach the canvas at the next pump. A second test looks an overlay up where there is none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/gestures/pointer_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/layout/stack.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/stateless.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::TestView;

TEST(Overlay, AnEntryIsShownAboveThePageUntilRemoved) {
  std::vector<std::string> taps;
  OverlayElement* overlay = nullptr;
  Widget page = PointerArea({.onTap = [&] { taps.push_back("page"); }},
                            Builder([&](BuildContext& context) -> Widget {
                              overlay = &Overlay::of(context);
                              return Text("page");
                            }));
  TestView view(Overlay(page), {400, 300});
  view.frame();
  ASSERT_NE(overlay, nullptr);

  auto entry = overlay->insert([&](BuildContext&) -> Widget {
    return Stack({Positioned({.left = 100, .top = 50},
                             PointerArea({.onTap = [&] { taps.push_back("menu"); }},
                                         SizedBox({80, 40}, Text("menu"))))});
  });
  // pump() reports whether there was anything to redraw: true after the insertion, false after the
  // second removal at the end.
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"page", "menu"}));
  const testing::PaintOp* menu = view.canvas().findText("menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->rect.topLeft(), (Offset{100, 50}));

  // The entry takes taps where it has content; elsewhere the page gets them.
  view.tap({120, 60});
  // The menu covers x from 100 to 180 and y from 50 to 90, so (120, 60) hits it and (300, 200)
  // misses it.
  view.tap({300, 200});
  EXPECT_EQ(taps, (std::vector<std::string>{"menu", "page"}));

  entry->remove();
  // The entry counts as removed at once, before the pump that takes its text off the canvas.
  EXPECT_FALSE(entry->shown());
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"page"}));
  view.tap({120, 60});
  EXPECT_EQ(taps.back(), "page");
  entry->remove();  // a second removal changes nothing
  EXPECT_FALSE(view.pump());
}

TEST(Overlay, OfThrowsWithoutAnOverlay) {
  bool threw = false;
  TestView view(Builder([&](BuildContext& context) -> Widget {
    // The exception is caught inside the builder, so it does not unwind through the frame; the
    // flag carries the result out.
    try {
      Overlay::of(context);
    } catch (const std::logic_error&) {
      threw = true;
    }
    return SizedBox({});
  }));
  view.frame();
  EXPECT_TRUE(threw);
}

}  // namespace
}  // namespace ui
