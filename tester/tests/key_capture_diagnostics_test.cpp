/*
 * Sends key events to the board area and checks what reaches the diagnostics. Time moves only by
 * the waits a test gives, so holds and gaps come out as exact milliseconds.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/ui/home_view/board_area.h"
#include "tester/tests/screen_harness.h"

namespace lumacet {
namespace {

using namespace std::chrono_literals;
using ui::KeyKind;

class KeyCaptureDiagnosticsTest : public ::testing::Test {
 protected:
  ScreenHarness screen{BoardArea(), {759, 674}};

  // Call it again after each key instead of keeping the reference, since a change publishes a new
  // state.
  const KeyDiagnostics& keys() { return *screen.view().scope().read(diagnosticsProvider)->keys; }
  void after(std::chrono::milliseconds wait, KeyKind kind, uint32_t usage) {
    screen.view().advance(wait);
    screen.key(kind, usage);
  }
};

TEST_F(KeyCaptureDiagnosticsTest, BoardKeysAreTimedByTheirEventsStamps) {
  // The stamps run 0, 40, 80, 88, 89 and 109: A is held for 80 ms and then 21 ms, with a gap of 8.
  after(0ms, KeyKind::down, keyboardPage(4));
  after(40ms, KeyKind::repeat, keyboardPage(4));
  after(40ms, KeyKind::up, keyboardPage(4));
  after(8ms, KeyKind::down, keyboardPage(4));
  after(1ms, KeyKind::down, keyboardPage(0x68));  // F13: not on the board
  after(20ms, KeyKind::up, keyboardPage(4));

  ASSERT_NE(keys().timingsOf("keyA"), nullptr);
  const KeyTimings& a = *keys().timingsOf("keyA");
  EXPECT_EQ(a.presses, 2);
  EXPECT_EQ(a.shortestHoldMs, 21);
  EXPECT_EQ(a.lastHoldMs, 21);
  EXPECT_EQ(a.shortestGapMs, 8);
  EXPECT_EQ(a.chatters, 1);
  // Two downs and two ups; the repeat and F13 leave no entry.
  EXPECT_EQ(keys().log().size(), 4u);
  EXPECT_EQ(keys().log().newest(0).timeMs, 109);
}

TEST_F(KeyCaptureDiagnosticsTest, LosingTheFocusEndsTheHoldWithoutAnUp) {
  after(0ms, KeyKind::down, keyboardPage(4));
  screen.view().setViewFocused(false);
  screen.pump();
  // The hold ended with the focus, so this up neither times it nor enters the log.
  after(30ms, KeyKind::up, keyboardPage(4));
  ASSERT_NE(keys().timingsOf("keyA"), nullptr);
  EXPECT_EQ(keys().timingsOf("keyA")->lastHoldMs, std::nullopt);
  EXPECT_EQ(keys().log().size(), 1u);
}

}  // namespace
}  // namespace lumacet
