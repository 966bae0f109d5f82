/*
 * Exercises cells through a Scope alone, with no widgets. A plain source cell feeds a controller
 * that watches it, a controller that merely reads it and a derived cell, while a recorder counts
 * the notifications. The builds and computations are counted through pointers supplied to the
 * scope as startup values. The tests change the source, then check values, counts and calls
 * together, since a correct value can hide a needless build or notification.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "toolkit/cells/cells.h"

namespace {

// Has no equality of its own, and shared_ptr compares addresses, so a new Box with the same n
// counts as a change.
struct Box {
  int n;
};
using BoxPtr = std::shared_ptr<const Box>;

// Counters live outside the cells so that tests can see how often a build ran.
constinit const cells::StartupCell<int*> buildCount{"buildCount"};
// The value is a pointer, so counting through it changes no cell and notifies nobody.
constinit const cells::StartupCell<int*> computeCount{"computeCount"};

class Source : public cells::Controller<BoxPtr> {
 public:
  BoxPtr build(cells::Reader&) { return std::make_shared<const Box>(Box{0}); }
  void set(BoxPtr box) { setState(std::move(box)); }
};
constinit const cells::ControllerCell<Source> sourceCell{"sourceCell"};

class Follower : public cells::Controller<int> {
 public:
  int build(cells::Reader& reader) {
    ++*reader.read(buildCount);
    return reader.watch(sourceCell)->n * 10;
  }
  // Changes the state without running build(), so the next rebuild overwrites it: 30 becomes 31,
  // then 40 once the source is 4.
  void bump() { setState(state() + 1); }
};
constinit const cells::ControllerCell<Follower> followerCell{"followerCell"};

class Peeker : public cells::Controller<int> {
 public:
  int build(cells::Reader& reader) {
    ++*reader.read(buildCount);
    return reader.read(sourceCell)->n;
  }
};
constinit const cells::ControllerCell<Peeker> peekerCell{"peekerCell"};

enum class Parity { even, odd };
constinit const cells::DerivedCell<Parity> parityCell{
    "parityCell", [](cells::Reader& reader) {
      ++*reader.read(computeCount);
      return reader.watch(sourceCell)->n % 2 == 0 ? Parity::even : Parity::odd;
    }};

struct Recorder : cells::Watcher {
  int calls = 0;
  std::function<void()> onChange;
  // Counts before it runs the hook, so the call is recorded whatever the hook does to the scope's
  // watchers.
  void cellChanged() override {
    ++calls;
    if (onChange) onChange();
  }
};

class CellsTest : public testing::Test {
 protected:
  int builds = 0;
  int computes = 0;
  // Must stay below the two counters: it holds their addresses, and members are destroyed in
  // reverse order, so the counters outlive it.
  cells::Scope scope{{buildCount.withValue(&builds), computeCount.withValue(&computes)}};

  // Makes a new Box each time, so the source changes even when n is the same as before.
  void setSource(int n) { scope.controller(sourceCell).set(std::make_shared<const Box>(Box{n})); }
};

TEST(StartupCellTest, MissingValueNamesTheCellAndSuppliedValueIsRead) {
  for (const char* name : {"appSpecProvider", "settingsServiceProvider"}) {
    const cells::StartupCell<int> cell{name};
    cells::Scope bare;
    try {
      bare.read(cell);
      // Reached just when the read does not throw; otherwise the handler checks the message.
      ADD_FAILURE() << name << " was read without a value";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string(name) + " must be overridden by MorvekBootstrap.run");
    }
    cells::Scope supplied{{cell.withValue(7)}};
    EXPECT_EQ(supplied.read(cell), 7) << name;
  }
}

TEST_F(CellsTest, ControllerIsBuiltOnceOnFirstUse) {
  Follower& first = scope.controller(followerCell);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(&scope.controller(followerCell), &first);
  EXPECT_EQ(scope.read(followerCell), 0);
  EXPECT_EQ(builds, 1);
}

TEST_F(CellsTest, WatchersHearOfNewObjectsNotOfTheSameOne) {
  Recorder watcher;
  const BoxPtr start = scope.watch(sourceCell, watcher);

  // The same pointer is no change, so the watcher stays at 0 calls; the equal copy below has
  // another address and is reported.
  scope.controller(sourceCell).set(start);
  EXPECT_EQ(watcher.calls, 0);

  const auto equalCopy = std::make_shared<const Box>(*start);
  scope.controller(sourceCell).set(equalCopy);
  EXPECT_EQ(watcher.calls, 1);
  EXPECT_EQ(scope.read(sourceCell), equalCopy);
}

TEST_F(CellsTest, BuildRunsAgainWhenAWatchedCellChanges) {
  Recorder watcher;
  Follower& follower = scope.controller(followerCell);
  scope.watch(followerCell, watcher);

  setSource(3);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(scope.read(followerCell), 30);
  EXPECT_EQ(watcher.calls, 1);
  // A rebuild replaces the state and keeps the controller object, so references to it stay valid.
  EXPECT_EQ(&scope.controller(followerCell), &follower);

  follower.bump();
  EXPECT_EQ(scope.read(followerCell), 31);
  EXPECT_EQ(watcher.calls, 2);

  setSource(4);
  EXPECT_EQ(scope.read(followerCell), 40);
  EXPECT_EQ(builds, 3);
}

TEST_F(CellsTest, ReadingWithoutWatchingDoesNotRebuild) {
  setSource(5);
  EXPECT_EQ(scope.read(peekerCell), 5);
  setSource(6);
  EXPECT_EQ(scope.read(peekerCell), 5);
  EXPECT_EQ(builds, 1);
}

TEST_F(CellsTest, DerivedCellRecomputesOnInputChangeAndNotifiesOnResultChange) {
  Recorder watcher;
  EXPECT_EQ(scope.watch(parityCell, watcher), Parity::even);
  // The expected counts in the steps all start from this first computation.
  ASSERT_EQ(computes, 1);

  struct Step {
    int n;
    bool samePointer;
    Parity parity;
    int computes;
    int calls;
  };
  // From 0, setting 2 recomputes but stays even, so there is no call; 3 turns odd and gives the
  // first call. The same pointer again does not even recompute, 5 recomputes to the same odd, and
  // 8 gives the second call.
  const Step steps[] = {
      {2, false, Parity::even, 2, 0}, {3, false, Parity::odd, 3, 1},  {3, true, Parity::odd, 3, 1},
      {5, false, Parity::odd, 4, 1},  {8, false, Parity::even, 5, 2},
  };
  for (const Step& step : steps) {
    if (step.samePointer) {
      scope.controller(sourceCell).set(scope.read(sourceCell));
    } else {
      setSource(step.n);
    }
    EXPECT_EQ(scope.read(parityCell), step.parity) << step.n;
    EXPECT_EQ(computes, step.computes) << step.n;
    EXPECT_EQ(watcher.calls, step.calls) << step.n;
  }
}

TEST_F(CellsTest, UnwatchedWatchersAreNotToldEvenMidNotification) {
  Recorder first;
  Recorder second;
  Recorder third;
  // Runs while the change is being told, before second has had its turn; second must then be
  // skipped although it was registered when the change began.
  first.onChange = [&] { scope.unwatchAll(second); };
  scope.watch(sourceCell, first);
  scope.watch(sourceCell, second);
  scope.watch(parityCell, third);

  setSource(1);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(third.calls, 1);

  // Setting 2 turns parity back to even, which third would have heard had it still been watching.
  scope.unwatchAll(third);
  setSource(2);
  EXPECT_EQ(first.calls, 2);
  EXPECT_EQ(third.calls, 1);
}

TEST_F(CellsTest, WatchersWhoComeMidNotificationHearOfTheNextChange) {
  Recorder first;
  Recorder later;
  // Runs at both changes, so later is registered twice; it still gets one call for the second
  // change.
  first.onChange = [&] { scope.watch(sourceCell, later); };
  scope.watch(sourceCell, first);

  setSource(1);
  EXPECT_EQ(later.calls, 0);
  setSource(2);
  EXPECT_EQ(first.calls, 2);
  EXPECT_EQ(later.calls, 1);
}

TEST_F(CellsTest, ASelectionTellsOnlyOfChangesToItsPartUntilItGoes) {
  Recorder watcher;
  auto tens = scope.select(
      sourceCell, [](const BoxPtr& box) { return box->n / 10; }, watcher);
  EXPECT_EQ(tens->part(), 0);

  struct Step {
    int n, part, calls;
  };
  // The parts of 5, 12, 19, 3 and 3 are 0, 1, 1, 0 and 0. The calls come at 12 and at the first 3,
  // although each step sets a new Box.
  for (const Step step : {Step{5, 0, 0}, {12, 1, 1}, {19, 1, 1}, {3, 0, 2}, {3, 0, 2}}) {
    setSource(step.n);
    EXPECT_EQ(tens->part(), step.part) << step.n;
    EXPECT_EQ(watcher.calls, step.calls) << step.n;
  }
  // The handle keeps the selection alive. With it gone, 40 would change the part to 4 but makes no
  // third call.
  tens.reset();
  setSource(40);
  EXPECT_EQ(watcher.calls, 2);
}

TEST_F(CellsTest, EachScopeHasItsOwnValues) {
  // Gets no computeCount, which is enough because parityCell is not read in this scope.
  cells::Scope other{{buildCount.withValue(&builds)}};
  setSource(9);
  EXPECT_EQ(scope.read(sourceCell)->n, 9);
  EXPECT_EQ(other.read(sourceCell)->n, 0);
  EXPECT_EQ(other.read(followerCell), 0);
}

}  // namespace
