/*
 * Checks that a lazy list builds only the rows it shows and keeps its place when rows are added in
 * front. A controller holds the number of events, and the Log widget watches it and hands the list
 * a row builder that also counts its calls. The tests scroll with the wheel, add events through
 * the view's scope or resize the view, then read the rows back from the painted texts.
 */
#include "toolkit/layout/lazy_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/cells/cells.h"
#include "toolkit/layout/align.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/stateless.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::TestView;

// How many events a log has taken; the newest is shown first.
class Events : public cells::Controller<size_t> {
 public:
  // Large enough that building every row would show up at once in rowBuilds.
  size_t build(cells::Reader&) { return 100'000; }
  void add(size_t more) { setState(state() + more); }
};

constinit const cells::ControllerCell<Events> eventsProvider{"eventsProvider"};

constexpr double rowHeight = 20;
// Shared by all tests in this file, so a test that checks it has to reset it first.
int rowBuilds = 0;

class Log : public StatelessWidget {
 public:
  Widget build(BuildContext& context) const override {
    // Watching rebuilds the log when events are added. The row builder captures this same count by
    // value, so its numbering always matches the list it was given to.
    const size_t count = context.watch(eventsProvider);
    return Align(
        Alignment::topLeft,
        SizedBox({200, 100}, LazyList({.count = count,
                                       .rowHeight = rowHeight,
                                       .row = [count](size_t index) -> Widget {
                                         ++rowBuilds;
                                         // Index 0 is the newest: with 100,000 events it shows
                                         // event 99999, and the last index shows event 0.
                                         return Text("event " + std::to_string(count - 1 - index));
                                       },
                                       .prepended = count})));
  }
};

// The events drawn, top to bottom, with the top of each.
std::vector<std::pair<std::string, double>> shown(const TestView& view) {
  // Keeps the order of painting, so the tests also rely on rows being painted from the top down.
  std::vector<std::pair<std::string, double>> rows;
  for (const testing::PaintOp* op : view.canvas().ofKind(testing::OpKind::text)) {
    rows.emplace_back(op->text, op->rect.y);
  }
  return rows;
}

using Rows = std::vector<std::pair<std::string, double>>;

TEST(LazyList, BuildsAndPaintsOnlyTheRowsInView) {
  rowBuilds = 0;
  TestView view(Log(), {400, 300});
  view.frame();
  EXPECT_EQ(shown(view), (Rows{{"event 99999", 0},
                               {"event 99998", 20},
                               {"event 99997", 40},
                               {"event 99996", 60},
                               {"event 99995", 80}}));
  // 100 of height at 20 a row is five rows; no spare ones are built beyond the edge.
  EXPECT_EQ(rowBuilds, 5);

  // Half a row down: six rows in part, clipped to the list.
  view.pointer(ENGINE_POINTER_SCROLL, {50, 50}, ENGINE_BUTTON_NONE, 10);
  ASSERT_TRUE(view.pump());
  const Rows rows = shown(view);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows.front(), (std::pair<std::string, double>{"event 99999", -10}));
  EXPECT_EQ(rows.back(), (std::pair<std::string, double>{"event 99994", 90}));
  for (const testing::PaintOp* op : view.canvas().ofKind(testing::OpKind::text)) {
    EXPECT_EQ(op->clip, (Rect{0, 0, 200, 100}));
  }
}

TEST(LazyList, ScrollsNoFurtherThanItsLastRow) {
  TestView view(Log(), {400, 300});
  view.frame();
  // Far more than the 100,000 * 20 - 100 = 1,999,900 the list can scroll, so it stops with its
  // last row at 80.
  view.pointer(ENGINE_POINTER_SCROLL, {50, 50}, ENGINE_BUTTON_NONE, 1e9);
  ASSERT_TRUE(view.pump());
  const Rows rows = shown(view);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.back(), (std::pair<std::string, double>{"event 0", 80}));
  // The wheel outside the list moves nothing.
  view.pointer(ENGINE_POINTER_SCROLL, {300, 250}, ENGINE_BUTTON_NONE, -1e9);
  EXPECT_FALSE(view.pump());
}

TEST(LazyList, NewRowsInFrontShowAtTheTopOrKeepTheRowsBeingReadInPlace) {
  struct Case {
    double scrolled;
    Rows expected;
  };
  // At the top, three new events simply appear: the newest is now 100002. Scrolled by 30, the list
  // must move on by 3 * 20 to an offset of 90, where index 4 lies at 80 - 90 = -10 and is still
  // event 100002 - 4 = 99998.
  for (const Case& c : {Case{0, {{"event 100002", 0}, {"event 100001", 20}}},
                        Case{30, {{"event 99998", -10}, {"event 99997", 10}}}}) {
    TestView view(Log(), {400, 300});
    view.frame();
    view.pointer(ENGINE_POINTER_SCROLL, {50, 50}, ENGINE_BUTTON_NONE, c.scrolled);
    view.pump();
    view.scope().controller(eventsProvider).add(3);
    ASSERT_TRUE(view.pump());
    const Rows rows = shown(view);
    // Guards the two row accesses below.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ((Rows{rows[0], rows[1]}), c.expected) << "scrolled " << c.scrolled;
  }
}

TEST(LazyList, ATallerViewBuildsTheRowsItNowShowsInTheSameFrame) {
  // Nothing bounds the list here but the view itself, so resizing the view resizes the list.
  TestView loose(
      LazyList({.count = 1000,
                .rowHeight = rowHeight,
                .row = [](size_t index) -> Widget { return Text(std::to_string(index)); }}),
      {400, 100});
  loose.frame();
  EXPECT_EQ(shown(loose).size(), 5u);
  loose.resize({400, 200});
  // A single frame must already show 200 / 20 = 10 rows; choosing rows by the previous height
  // would give five.
  loose.frame();
  EXPECT_EQ(shown(loose).size(), 10u);
}

}  // namespace
}  // namespace ui
