/*
 * Counts layouts per name to check which elements are laid out again after a build, a resize, or a
 * build whose widgets turn out alike. Counted wraps a child, and its element adds to a shared map
 * whenever its performLayout runs, which Element::layout skips if nothing is marked and the
 * constraints repeat. A test clears the map, draws a first frame, changes state through the static
 * last pointer and compares counts after the next frame. That pointer is set in initState, so a
 * TestView has to mount the widget first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/layout/stack.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/stateful.h"

namespace ui {
namespace {

using testing::TestView;

// Shared by the tests here, so a test clears it first or counts carry over.
std::map<std::string, int> layouts;

// Counts its layouts by name; lays out its child as any element does.
// Describes the same as another of its name around a child that does.
class Counted : public WidgetBase {
 public:
  Counted(std::string name, Widget child) : name_(std::move(name)), child_(std::move(child)) {}
  std::unique_ptr<Element> createElement() const override;
  // The cast is unchecked, so other must be a Counted. Comparing the child too lets a new height
  // inside an equal name count as a change.
  bool describesSameAs(const WidgetBase& other) const override {
    const Counted& counted = static_cast<const Counted&>(other);
    return counted.name_ == name_ && counted.child_.sameAs(child_);
  }
  const std::string& name() const { return name_; }
  const Widget& child() const { return child_; }

 private:
  std::string name_;
  Widget child_;
};

class CountedElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<Counted>().child()}; }
  Size performLayout(const Constraints& constraints) override {
    ++layouts[widgetAs<Counted>().name()];
    return Element::performLayout(constraints);
  }
};

std::unique_ptr<Element> Counted::createElement() const {
  return std::make_unique<CountedElement>();
}

// A column of a part that stays the same widget, one whose height tests
// set, and a box after both.
class Holder : public StatefulWidget {
 public:
  std::unique_ptr<StateBase> createState() const override;
};

class HolderState : public State<Holder> {
 public:
  static inline HolderState* last = nullptr;
  void initState() override { last = this; }
  // kept_ is handed over as the same widget on every build, while "changed" is made anew with the
  // current height. The key lets the test find the last box.
  Widget build(BuildContext&) override {
    return Column({kept_, Counted("changed", SizedBox({.width = 10, .height = height})),
                   keyed("after", SizedBox({.width = 10, .height = 10}))},
                  {.size = MainAxisSize::min});
  }
  double height = 20;

 private:
  Widget kept_ = Counted("kept", SizedBox({.width = 10, .height = 10}));
};

std::unique_ptr<StateBase> Holder::createState() const { return std::make_unique<HolderState>(); }

TEST(Relayout, OnlyWhatWasBuiltAgainOrGotNewConstraintsIsLaidOutAgain) {
  layouts.clear();
  TestView view{Holder(), {100, 100}};
  view.frame();
  struct Step {
    const char* what;
    std::function<void()> change;
    std::map<std::string, int> layouts;
    double afterTop;
  };
  // The steps share one view, so counts add up: "changed" goes 1, 2, 3. The top of the last box is
  // the sum of the heights above it: 10 + 20 = 30, then 10 + 50 = 60.
  const Step steps[] = {
      {"a frame with nothing built", [] {}, {{"kept", 1}, {"changed", 1}}, 30},
      {"a taller box moves the box after it",
       [] { HolderState::last->setState([] { HolderState::last->height = 50; }); },
       {{"kept", 1}, {"changed", 2}},
       60},
      {"a new width gives every child new constraints",
       [&view] {
         // Even the kept part is laid out again, as its constraints differ. The height is still 50
         // from the step before, so the top stays at 60.
         view.resize({80, 100});
       },
       {{"kept", 2}, {"changed", 3}},
       60},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    view.frame();
    EXPECT_EQ(layouts, step.layouts);
    EXPECT_EQ(view.findByKey("after")->globalBounds().y, step.afterTop);
  }
}

// Two rows of boxes made anew on every build, as a board's rows are; tests
// set the width of the second row's box.
class Rows : public StatefulWidget {
 public:
  std::unique_ptr<StateBase> createState() const override;
};

class RowsState : public State<Rows> {
 public:
  static inline RowsState* last = nullptr;
  void initState() override { last = this; }
  Widget build(BuildContext&) override {
    const BoxSize box{.width = 10, .height = 10};
    return Column(
        {Counted("same", Row({SizedBox(box), SizedBox({.width = 4}), Stack({SizedBox(box)})})),
         Counted("changed", Row({Stack({Positioned({.left = 2}, SizedBox(box))}),
                                 SizedBox({.width = width, .height = 10})}))},
        {.size = MainAxisSize::min});
  }
  double width = 10;
};

std::unique_ptr<StateBase> Rows::createState() const { return std::make_unique<RowsState>(); }

TEST(Relayout, BoxesRowsAndStacksMadeAnewButAlikeAreNotLaidOutAgain) {
  layouts.clear();
  TestView view{Rows(), {100, 100}};
  view.frame();
  // An empty change still builds, and that build makes new widgets throughout. The counts stay at
  // 1 only if those are compared by what they describe.
  RowsState::last->setState([] {});
  view.frame();
  EXPECT_EQ(layouts, (std::map<std::string, int>{{"same", 1}, {"changed", 1}}));
  RowsState::last->setState([] { RowsState::last->width = 20; });
  view.frame();
  EXPECT_EQ(layouts, (std::map<std::string, int>{{"same", 1}, {"changed", 2}}));
}

}  // namespace
}  // namespace ui
