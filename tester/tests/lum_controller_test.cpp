/*
 * Exercises the controller that records which keys are held, which have been tested and how many
 * were held at once. States are immutable and shared by pointer: an operation that changes
 * something puts a new state in place, and one that changes nothing keeps the very same object.
 * The tests therefore compare pointers to tell a change from none, and watchers are notified on
 * the same terms. An earlier state that a test still holds keeps its content. The last tests cover
 * the label of the last key and the copying of states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "tester/src/di/last_key_label.h"
#include "tester/src/di/lum_controller.h"
#include "toolkit/cells/cells.h"

namespace lumacet {
namespace {

using Keys = std::set<std::string, std::less<>>;

class LumControllerTest : public testing::Test {
 protected:
  // Declared before controller, because members are initialised in this order and the controller
  // is obtained from the scope.
  cells::Scope scope;
  LumController& controller = scope.controller(lumProvider);

  std::shared_ptr<const LumState> state() { return scope.read(lumProvider); }

  // Runs the operation and tells whether it assigned a new state.
  template <class Operation>
  bool changes(Operation operation) {
    // Holding the old state keeps it alive during the operation. A new state can then not reuse
    // its address, which would look like no change.
    const auto before = state();
    operation();
    return state() != before;
  }
};

TEST_F(LumControllerTest, StartsFromTheOneSharedInitialState) {
  const auto initial = state();
  EXPECT_EQ(initial, LumState::initial());
  EXPECT_TRUE(initial->pressed->empty());
  // Both fields point to one and the same empty set.
  EXPECT_EQ(initial->pressed, initial->tested);
  EXPECT_EQ(initial->maxRollover, 0);
  EXPECT_FALSE(initial->lastId);
  EXPECT_FALSE(initial->lastHid);
  EXPECT_FALSE(initial->focusLost);
  EXPECT_EQ(lastKeyLabel(*initial, defaultLayout()), "");

  cells::Scope other;
  // A second scope starts from the same object, so the initial state is shared beyond a single
  // scope.
  EXPECT_EQ(other.read(lumProvider), initial);
}

TEST_F(LumControllerTest, DownAndUpTestsTheKeyAndReleaseSharesTheTestedSet) {
  controller.press("keyA", 4);
  const auto down = state();
  EXPECT_EQ(*down->pressed, Keys{"keyA"});
  controller.release("keyA");
  const auto up = state();

  EXPECT_EQ(*up->tested, Keys{"keyA"});
  EXPECT_TRUE(up->pressed->empty());
  EXPECT_EQ(up->maxRollover, 1);
  EXPECT_EQ(up->lastId, "keyA");
  EXPECT_EQ(up->lastHid, 4);
  // Compares pointers: a release changes only the held keys, so the tested set is passed on
  // without copying.
  EXPECT_EQ(up->tested, down->tested);
  EXPECT_EQ(lastKeyLabel(*up, defaultLayout()), "A");
  controller.press("keyA", 4);
  EXPECT_EQ(state()->tested, up->tested) << "pressed again, A adds nothing to test";
  controller.release("keyA");
  // The earlier states are untouched.
  EXPECT_EQ(*down->pressed, Keys{"keyA"});
  // The initial state is shared, so a press that wrote into its sets would show up here.
  EXPECT_TRUE(LumState::initial()->tested->empty());
}

// The maximum only rises. A, S and D bring it to 3, and releasing them leaves it there; F and both
// Ctrl keys equal it, and Shift as the fourth held key raises it to 4.
TEST_F(LumControllerTest, RolloverIsTheMostKeysEverHeldTogether) {
  struct Step {
    bool down;
    const char* id;
    int hid;
    size_t pressed;
    int maxRollover;
  };
  const Step steps[] = {
      {true, "keyA", 4, 1, 1},           {true, "keyS", 22, 2, 2},
      {true, "keyD", 7, 3, 3},           {false, "keyA", 0, 2, 3},
      {false, "keyS", 0, 1, 3},          {false, "keyD", 0, 0, 3},
      {true, "keyF", 9, 1, 3},           {true, "controlLeft", 224, 2, 3},
      {true, "controlRight", 228, 3, 3}, {true, "shiftLeft", 225, 4, 4},
  };
  for (const Step& step : steps) {
    if (step.down) {
      controller.press(step.id, step.hid);
    } else {
      controller.release(step.id);
    }
    EXPECT_EQ(state()->pressed->size(), step.pressed) << step.id;
    EXPECT_EQ(state()->maxRollover, step.maxRollover) << step.id;
  }
  EXPECT_EQ(*state()->tested,
            (Keys{"keyA", "keyS", "keyD", "keyF", "controlLeft", "controlRight", "shiftLeft"}));
}

TEST_F(LumControllerTest, IgnoredOperationsKeepTheVerySameState) {
  EXPECT_FALSE(changes([&] { controller.release("keyA"); }));
  EXPECT_FALSE(changes([&] { controller.clearPressed(); }));
  EXPECT_FALSE(changes([&] { controller.setFocused(); }));

  controller.press("keyA", 4);
  controller.press("keyB", 5);
  // A is already held, so this is a repeat. It must not even make A the last key again, which is
  // why lastId is still keyB afterwards.
  EXPECT_FALSE(changes([&] { controller.press("keyA", 4); }));
  EXPECT_EQ(state()->lastId, "keyB");
  EXPECT_EQ(state()->lastHid, 5);
  // Releasing a key that is not held is ignored, even while others are.
  EXPECT_FALSE(changes([&] { controller.release("keyC"); }));

  // A new state with equal content still counts as a change.
  controller.release("keyB");
  EXPECT_TRUE(changes([&] { controller.press("keyB", 5); }));
}

// The two Ctrl keys have separate ids, so they count as two held and two tested keys, although
// their caps read the same.
TEST_F(LumControllerTest, ModifierPairsAreSeparateKeysWithOneName) {
  controller.press("controlLeft", 224);
  const std::string leftName = lastKeyLabel(*state(), defaultLayout());
  controller.press("controlRight", 228);
  EXPECT_EQ(state()->maxRollover, 2);
  EXPECT_EQ(*state()->tested, (Keys{"controlLeft", "controlRight"}));
  EXPECT_EQ(state()->lastHid, 228);
  EXPECT_EQ(lastKeyLabel(*state(), defaultLayout()), "Ctrl");
  EXPECT_EQ(leftName, "Ctrl");
}

TEST_F(LumControllerTest, FocusLossDropsHeldKeysUntilFocusReturns) {
  controller.press("keyA", 4);
  const auto held = state();
  controller.clearPressed();
  const auto lost = state();
  EXPECT_TRUE(lost->pressed->empty());
  EXPECT_TRUE(lost->focusLost);
  EXPECT_EQ(lost->tested, held->tested);
  EXPECT_EQ(lost->maxRollover, 1);
  EXPECT_EQ(lost->lastId, "keyA");

  // The late up of a key that was dropped with the focus finds nothing held and is ignored.
  EXPECT_FALSE(changes([&] { controller.release("keyA"); }));
  controller.press("keyS", 22);
  // A press does not lower the flag; setFocused does that.
  EXPECT_TRUE(state()->focusLost);
  // Lost again with focusLost still raised and a key held.
  controller.clearPressed();
  EXPECT_TRUE(state()->pressed->empty());

  controller.setFocused();
  EXPECT_FALSE(state()->focusLost);
  EXPECT_EQ(*state()->tested, (Keys{"keyA", "keyS"}));
  EXPECT_FALSE(changes([&] { controller.setFocused(); }));
  // With no key held, losing focus drops nothing and so does not raise the flag.
  EXPECT_FALSE(changes([&] { controller.clearPressed(); }));
}

TEST_F(LumControllerTest, ResetWhileKeysAreHeldStartsOver) {
  controller.press("keyA", 4);
  controller.press("keyS", 22);
  // Raises focusLost before the reset, so that the reset has the flag to clear along with a held
  // key and the tested keys.
  controller.clearPressed();
  controller.press("keyD", 7);

  // reset returns the state it set, which is the shared initial object itself.
  EXPECT_EQ(controller.reset(), LumState::initial());
  EXPECT_EQ(state(), LumState::initial());
  // D went down before the reset, so its up now belongs to no held key.
  EXPECT_FALSE(changes([&] { controller.release("keyD"); }));
  EXPECT_TRUE(state()->tested->empty());

  controller.press("keyD", 7);
  EXPECT_EQ(*state()->tested, Keys{"keyD"});
  EXPECT_EQ(state()->maxRollover, 1);
}

TEST_F(LumControllerTest, WatchersAreToldOfEveryChangeAndNothingElse) {
  struct Counter : cells::Watcher {
    int calls = 0;
    void cellChanged() override { ++calls; }
  } watcher;
  scope.watch(lumProvider, watcher);
  controller.press("keyA", 4);
  controller.press("keyA", 4);
  controller.release("keyA");
  controller.release("keyA");
  controller.reset();
  controller.reset();
  // The first press, the first release and the first reset each change the state. Their repeats do
  // not, so six calls give three notices.
  EXPECT_EQ(watcher.calls, 3);
}

// The id stands in when there is no label to show: the space bar has a blank cap, and notAKey has
// no slot on the board.
TEST(LastKeyLabelTest, NamesTheKeyByItsCapOrElseItsId) {
  struct Case {
    const char* id;
    const char* name;
  };
  const Case cases[] = {
      {"keyA", "A"}, {"space", "space"},      {"minus", "\xE2\x88\x92"}, {"escape", "Esc"},
      {"f5", "F5"},  {"shiftRight", "Shift"}, {"numpadEnter", "Enter"},  {"notAKey", "notAKey"},
  };
  for (const Case& c : cases) {
    // Builds the state directly, without a controller, so an id that is not on the board can be
    // tried as well. The code is the same in all cases, so the label has to come from the id.
    const auto state = LumState::initial()->copyWith({.lastId = c.id, .lastHid = 1});
    EXPECT_EQ(lastKeyLabel(*state, defaultLayout()), c.name) << c.id;
  }
}

TEST(LumStateTest, CopyWithReplacesOnlyTheGivenFields) {
  // The base differs from the initial state in each of these fields, so a copy that fell back to a
  // default would be noticed.
  const auto base = LumState::initial()->copyWith(
      {.maxRollover = 2, .lastId = "keyQ", .lastHid = 20, .focusLost = true});
  const auto copy = base->copyWith({.maxRollover = 5});
  EXPECT_NE(copy, base);
  EXPECT_EQ(copy->maxRollover, 5);
  // The sets are compared by pointer: the copy shares them with its base.
  EXPECT_EQ(copy->pressed, base->pressed);
  EXPECT_EQ(copy->tested, base->tested);
  EXPECT_EQ(copy->lastId, "keyQ");
  EXPECT_EQ(copy->lastHid, 20);
  EXPECT_TRUE(copy->focusLost);
  // Copying must leave the base as it was.
  EXPECT_EQ(base->maxRollover, 2);
}

}  // namespace
}  // namespace lumacet
