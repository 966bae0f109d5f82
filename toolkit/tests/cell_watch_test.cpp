/*
 * Checks which mounted widgets are built again when a cell changes. The test widgets count their
 * builds under a name in one shared map, which each test clears before it makes its view. A test
 * changes a controller found through the view's scope, lets pump() run the requested frame, and
 * then compares the counts and the drawn texts. Watching, selecting and plain reading differ just
 * in how many builds follow.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "toolkit/cells/cells.h"
#include "toolkit/focus/focus.h"
#include "toolkit/layout/flex.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/stateless.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::TestView;

class Counter : public cells::Controller<int> {
 public:
  int build(cells::Reader&) { return 0; }
  void add(int amount) { setState(state() + amount); }
};

constinit const cells::ControllerCell<Counter> countProvider{"countProvider"};
constinit const cells::ControllerCell<Counter> otherProvider{"otherProvider"};
constinit const cells::StartupCell<std::string> nameProvider{"nameProvider"};

// A widget gets an entry at its first build, so comparing the whole map also shows that no other
// widget was built.
std::map<std::string, int> builds;

// Shows a cell (watched or only read) and counts its builds.
class Shows : public StatelessWidget {
 public:
  // Keeps bare pointers to the name and the cell, so both must outlive the widget; the tests pass
  // literals and namespace-level cells.
  Shows(const char* name, const cells::ControllerCell<Counter>& cell, bool watches)
      : name_(name), cell_(&cell), watches_(watches) {}
  Widget build(BuildContext& context) const override {
    ++builds[name_];
    // A plain read leaves the element out of the cell's watchers, so it goes on drawing the value
    // of its last build: "reader=0" while the count is 2.
    int value = watches_ ? context.watch(*cell_) : context.read(*cell_);
    return Text(std::string(name_) + "=" + std::to_string(value));
  }

 private:
  const char* name_;
  const cells::ControllerCell<Counter>* cell_;
  bool watches_;
};

// Shows whether the count is even, from a selection of it.
class ShowsParity : public StatelessWidget {
 public:
  Widget build(BuildContext& context) const override {
    ++builds["parity"];
    // The element depends on the bool, not on the count: going from 0 to 2 leaves it true and
    // causes no build.
    const bool even = context.select(countProvider, [](int count) { return count % 2 == 0; });
    return Text(even ? "even" : "odd");
  }
};

class Page : public StatelessWidget {
 public:
  Widget build(BuildContext& context) const override {
    ++builds["page"];
    return Column({Text(context.read(nameProvider)), Shows("count", countProvider, true),
                   Shows("other", otherProvider, true), Shows("reader", countProvider, false)});
  }
};

TEST(CellWatch, OnlyTheWatchersOfAChangedCellAreBuiltAgain) {
  builds.clear();
  TestView view(Page(), {800, 600}, {nameProvider.withValue("page")});
  view.frame();
  EXPECT_EQ(view.canvas().texts(),
            (std::vector<std::string>{"page", "count=0", "other=0", "reader=0"}));

  view.scope().controller(countProvider).add(2);
  EXPECT_TRUE(view.frameRequested());
  view.pump();
  EXPECT_EQ(builds,
            (std::map<std::string, int>{{"page", 1}, {"count", 2}, {"other", 1}, {"reader", 1}}));
  EXPECT_EQ(view.canvas().texts(),
            (std::vector<std::string>{"page", "count=2", "other=0", "reader=0"}));

  view.scope().controller(otherProvider).add(0);  // the same value: no change
  EXPECT_FALSE(view.frameRequested());
}

TEST(CellWatch, AnElementThatSelectsIsBuiltAgainOnlyWhenItsPartChanges) {
  builds.clear();
  TestView view(Column({ShowsParity(), Shows("count", countProvider, true)}));
  view.frame();
  struct Step {
    int add;
    const char* parity;
    int parityBuilds, countBuilds;
  };
  // The count runs 2, 3, 5, so parity goes even, odd, odd: the watcher is built at each step, the
  // selector just at the second.
  for (const Step step : {Step{2, "even", 1, 2}, {1, "odd", 2, 3}, {2, "odd", 2, 4}}) {
    view.scope().controller(countProvider).add(step.add);
    view.pump();
    EXPECT_EQ(view.canvas().texts().front(), step.parity);
    EXPECT_EQ(builds["parity"], step.parityBuilds);
    EXPECT_EQ(builds["count"], step.countBuilds);
  }
}

TEST(CellWatch, AnElementThatLeavesStopsWatching) {
  builds.clear();
  bool shown = true;
  constexpr uint32_t keyA = 0x070004;
  TestView view(
      Focus({.autofocus = true,
             .onKey =
                 [&](FocusNode&, const KeyEvent&) {
                   // Setting the flag requests no build by itself. The change to otherProvider
                   // below does, because the Builder watches that cell.
                   shown = false;
                   return KeyResult::handled;
                 }},
            Builder([&](BuildContext& context) -> Widget {
              context.watch(otherProvider);
              return shown ? Widget(Column({Shows("count", countProvider, true), ShowsParity()}))
                           : Widget(Text("gone"));
            })));
  view.frame();
  view.key(KeyKind::down, keyA);
  view.scope().controller(otherProvider).add(1);
  view.pump();
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"gone"}));
  // One removed widget watched this cell and the other selected from it; a registration left
  // behind by either would request a frame here.
  view.scope().controller(countProvider).add(1);
  EXPECT_FALSE(view.frameRequested());
  EXPECT_EQ(builds["count"], 1);
  EXPECT_EQ(builds["parity"], 1);
}

}  // namespace
}  // namespace ui
