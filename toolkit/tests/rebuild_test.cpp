#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/inherited.h"
#include "toolkit/widgets/stateful.h"
#include "toolkit/widgets/stateless.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::TestView;

std::map<std::string, int> builds;

// Counts its builds; reads the inherited number when asked to.
class Probe : public StatelessWidget {
 public:
  Probe(std::string name, bool reads) : name_(std::move(name)), reads_(reads) {}
  Widget build(BuildContext& context) const override {
    ++builds[name_];
    std::string text = name_;
    if (reads_) text += "=" + std::to_string(context.dependOn<int>());
    return Text(text);
  }

 private:
  std::string name_;
  bool reads_;
};

// Says it describes the same as another with its name.
class Label : public Probe {
 public:
  explicit Label(std::string name) : Probe(name, true), name_(std::move(name)) {}
  bool describesSameAs(const WidgetBase& other) const override {
    return static_cast<const Label&>(other).name_ == name_;
  }

 private:
  std::string name_;
};

// Holds a number and a list of names, both set by tests.
class Holder : public StatefulWidget {
 public:
  std::unique_ptr<StateBase> createState() const override;
};

class HolderState : public State<Holder> {
 public:
  static inline HolderState* last = nullptr;
  void initState() override { last = this; }
  Widget build(BuildContext&) override { return Inherited<int>(number, content); }
  void setLabel(const std::string& name) {
    setState([&] { content = Column({Label(name)}); });
  }
  void setNames(const std::vector<std::string>& names) {
    std::vector<Widget> children;
    for (const std::string& name : names) children.push_back(keyed(name, Probe(name, true)));
    children.push_back(Probe("still", false));
    setState([&] { content = Column(children); });
  }
  int number = 1;
  // Made once per setNames: the same widgets for every build in between.
  Widget content = Column({Probe("reader", true), Probe("still", false)});
};

std::unique_ptr<StateBase> Holder::createState() const { return std::make_unique<HolderState>(); }

TEST(Rebuild, OnlyDependentsOfAChangedValueAreBuiltAgain) {
  builds.clear();
  TestView view{Holder()};
  view.frame();
  EXPECT_EQ(builds, (std::map<std::string, int>{{"reader", 1}, {"still", 1}}));

  HolderState::last->setState([] { HolderState::last->number = 2; });
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(builds, (std::map<std::string, int>{{"reader", 2}, {"still", 1}}));
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"reader=2", "still"}));
  // An equal value changes nothing below.
  HolderState::last->setState([] { HolderState::last->number = 2; });
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(builds, (std::map<std::string, int>{{"reader", 2}, {"still", 1}}));
  EXPECT_FALSE(view.pump());  // nothing left to do: no further frame
}

TEST(Rebuild, AWidgetThatDescribesTheSameAsTheLastIsNotBuiltAgain) {
  builds.clear();
  TestView view{Holder()};
  view.frame();
  HolderState::last->setLabel("label");
  view.pump();
  HolderState::last->setLabel("label");
  view.pump();
  EXPECT_EQ(builds["label"], 1);
  // What it depends on still builds it again, and so does a new description.
  HolderState::last->setState([] { HolderState::last->number = 2; });
  view.pump();
  EXPECT_EQ(builds["label"], 2);
  HolderState::last->setLabel("other");
  view.pump();
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"other=2"}));
}

TEST(Rebuild, ElementsAreKeptByKeyAcrossReordering) {
  builds.clear();
  TestView view{Holder()};
  view.frame();
  HolderState::last->setNames({"a", "b"});
  view.pump();
  Element* a = view.findByKey("a");
  Element* b = view.findByKey("b");
  HolderState::last->setNames({"b", "a"});
  view.pump();
  EXPECT_EQ(view.findByKey("a"), a);
  EXPECT_EQ(view.findByKey("b"), b);
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"b=1", "a=1", "still"}));
}

}  // namespace
}  // namespace ui
