/*
 * Feeds the diagnostics controller key ids, codes and millisecond times directly, with no screen,
 * and checks the state it publishes. Each test acts through the controller or through a
 * neighbouring one (threshold, tester, board layout) in the same scope, then reads the provider
 * afresh, because a change assigns a new state object and leaves the old one as it was. Versions
 * must grow with every new state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/src/app/app_providers.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/di/chatter_threshold_controller.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/lum_controller.h"
#include "tester/tests/screen_harness.h"
#include "toolkit/cells/cells.h"

namespace lumacet {
namespace {

class DiagnosticsControllerTest : public testing::Test {
 protected:
  // Must stay ahead of controller, which is taken from it: members are initialised in the order
  // they are declared.
  cells::Scope scope{
      {morvek::settingsServiceProvider.withValue(std::make_shared<MemorySettings>())}};
  DiagnosticsController& controller = scope.controller(diagnosticsProvider);

  std::shared_ptr<const DiagnosticsState> state() { return scope.read(diagnosticsProvider); }

  // Runs the operation and tells whether it assigned a new state.
  template <class Operation>
  bool changes(Operation operation) {
    // Holding the old pointer keeps that state alive, so a new one cannot land at the same address
    // and pass for unchanged.
    const auto before = state();
    operation();
    const bool changed = state() != before;
    if (changed) {
      EXPECT_GT(state()->version, before->version);
    }
    return changed;
  }
};

TEST_F(DiagnosticsControllerTest, RecordedEventsAndMarksMakeNewStatesAndRepeatsDoNot) {
  EXPECT_TRUE(changes([&] { controller.keyDown("keyA", 4, 10); }));
  // A is already down, so this down is ignored and the hold still counts from 10: the up at 60
  // makes it 50 ms.
  EXPECT_FALSE(changes([&] { controller.keyDown("keyA", 4, 40); }));
  EXPECT_TRUE(changes([&] { controller.keyUp("keyA", 60); }));
  // Neither an up after an up nor the up of a key that never went down may assign a state.
  EXPECT_FALSE(changes([&] { controller.keyUp("keyA", 70); }));
  EXPECT_FALSE(changes([&] { controller.keyUp("keyS", 70); }));
  EXPECT_TRUE(changes([&] { controller.toggleFaulty("f13"); }));
  EXPECT_TRUE(changes([&] { controller.toggleFaulty("keyQ"); }));
  EXPECT_EQ(*state()->faulty, (KeyIdSet{"f13", "keyQ"}));
  EXPECT_TRUE(changes([&] { controller.toggleFaulty("f13"); }));
  EXPECT_EQ(*state()->faulty, (KeyIdSet{"keyQ"}));
  EXPECT_EQ(state()->keys->timingsOf("keyA")->lastHoldMs, 50);
  EXPECT_EQ(state()->keys->log().size(), 2u);
}

TEST_F(DiagnosticsControllerTest, ThePressIsJudgedByTheThresholdChosenAtItsTime) {
  // The gap runs from the up at 5 to the next down at 5 + gapMs. Only a gap below the threshold is
  // chatter, so 10 ms against 10 ms is none.
  const struct {
    int thresholdMs;
    double gapMs;
    int chatters;
  } cases[] = {{30, 25, 1}, {20, 25, 0}, {50, 49, 1}, {10, 10, 0}};
  for (const auto& c : cases) {
    scope.controller(chatterThresholdProvider).choose(c.thresholdMs);
    // Each case ends with A held. Without the reset the next case's first down would be taken for
    // a repeat.
    scope.controller(lumProvider).reset();
    controller.keyDown("keyA", 4, 0);
    controller.keyUp("keyA", 5);
    controller.keyDown("keyA", 4, 5 + c.gapMs);
    EXPECT_EQ(state()->keys->timingsOf("keyA")->chatters, c.chatters) << c.thresholdMs;
    EXPECT_EQ(state()->keys->keysWithChatter(), c.chatters) << c.thresholdMs;
  }
}

TEST_F(DiagnosticsControllerTest, TheTestersResetAndALayoutSwitchClearEverything) {
  // The plus turns each lambda into a function pointer, giving both list entries one type.
  const auto resets = {
      +[](cells::Scope& scope) { scope.controller(lumProvider).reset(); },
      +[](cells::Scope& scope) {
        scope.controller(boardLayoutProvider).choose(keyLayout(LayoutFamily::iso, BoardSize::full));
      },
  };
  for (const auto reset : resets) {
    controller.keyDown("keyA", 4, 0);
    controller.keyUp("keyA", 5);
    controller.keyDown("keyA", 4, 6);
    controller.toggleFaulty("keyB");
    const auto before = state();
    reset(scope);
    EXPECT_GT(state()->version, before->version);
    EXPECT_TRUE(state()->keys->timings().empty());
    EXPECT_EQ(state()->keys->log().size(), 0u);
    EXPECT_EQ(state()->keys->keysWithChatter(), 0);
    EXPECT_TRUE(state()->faulty->empty());
    // The old state keeps what it showed.
    EXPECT_EQ(before->keys->log().size(), 3u);
    // The key held at the reset is no longer down.
    EXPECT_FALSE(changes([&] { controller.keyUp("keyA", 20); }));
  }
}

TEST_F(DiagnosticsControllerTest, LosingTheFocusEndsHoldsWithoutAnUp) {
  LumController& tester = scope.controller(lumProvider);
  tester.press("keyA", 4);
  controller.keyDown("keyA", 4, 100);
  tester.clearPressed();
  // The hold ends through the tester's clearPressed and logs no up, so the up at 150 finds no
  // press to time.
  EXPECT_EQ(state()->keys->log().size(), 1u);
  EXPECT_FALSE(changes([&] { controller.keyUp("keyA", 150); }));
  EXPECT_EQ(state()->keys->timingsOf("keyA")->lastHoldMs, std::nullopt);
  // A counts as released, so this down is a second press, not a repeat.
  EXPECT_TRUE(changes([&] { controller.keyDown("keyA", 4, 160); }));
  EXPECT_EQ(state()->keys->timingsOf("keyA")->presses, 2);
}

}  // namespace
}  // namespace lumacet
