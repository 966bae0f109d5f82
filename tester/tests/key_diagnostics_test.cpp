/*
 * Feeds timed key downs and ups to KeyDiagnostics and checks the figures it keeps per key and the
 * log it writes. A down opens a hold and an up closes it, and the time from a key's release to its
 * own next down is the gap that decides chatter. Events that don't fit the key's current state are
 * refused with false and leave figures and log alone. Times are plain numbers passed in by the
 * tests, so no clock is involved.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tester/src/logic/key_diagnostics.h"

namespace lumacet {
namespace {

// One step of a recorded sequence: a down (with its HID code) or an up.
struct Step {
  const char* id;
  double timeMs;
  // The default makes a step written with two fields an up, so a down has to carry a nonzero code.
  int hid = 0;
  bool down() const { return hid != 0; }
};

// Applies the steps in order and returns one answer per step, refused ones included, so a result's
// index matches its step's index. The threshold goes along with each down, because chatter is
// judged at the press.
std::vector<bool> play(KeyDiagnostics& keys, const std::vector<Step>& steps,
                       double thresholdMs = 30) {
  std::vector<bool> accepted;
  for (const Step& step : steps) {
    accepted.push_back(step.down() ? keys.keyDown(step.id, step.hid, step.timeMs, thresholdMs)
                                   : keys.keyUp(step.id, step.timeMs));
  }
  return accepted;
}

// The bound is exclusive: a gap of 29.999 against 30 is chatter, a gap of exactly 30 is not. A gap
// of 0 also counts, so a press at the very moment of release is not mistaken for a first press.
TEST(KeyDiagnosticsTest, ChatterIsAPressSoonerThanTheThresholdAfterTheKeysOwnRelease) {
  const struct {
    double gapMs;
    double thresholdMs;
    bool chatter;
  } cases[] = {
      {29, 30, true}, {29.999, 30, true}, {30, 30, false},  {30.001, 30, false}, {31, 30, false},
      {9, 10, true},  {10, 10, false},    {79.5, 80, true}, {80, 80, false},     {0, 10, true},
  };
  for (const auto& c : cases) {
    KeyDiagnostics keys;
    play(keys, {{"keyA", 1000, 4}, {"keyA", 1050}});
    // The setup releases the key at 1050, so this second down comes exactly gapMs later.
    keys.keyDown("keyA", 4, 1050 + c.gapMs, c.thresholdMs);
    const KeyTimings& a = *keys.timingsOf("keyA");
    EXPECT_EQ(a.chatters, c.chatter ? 1 : 0) << c.gapMs << " against " << c.thresholdMs;
    EXPECT_EQ(keys.keysWithChatter(), c.chatter ? 1 : 0) << c.gapMs;
    EXPECT_EQ(keys.log().newest(0).chatter, c.chatter) << c.gapMs;
    EXPECT_EQ(a.presses, 2);
  }
}

TEST(KeyDiagnosticsTest, AnotherKeysReleaseIsNoChatter) {
  KeyDiagnostics keys;
  // S goes down 5 ms after A's release, well under 30, but has no release of its own to measure
  // from.
  play(keys, {{"keyA", 0, 4}, {"keyA", 40}, {"keyS", 45, 22}});
  EXPECT_EQ(keys.keysWithChatter(), 0);
  EXPECT_EQ(keys.timingsOf("keyS")->shortestGapMs, std::nullopt);
}

// The repeat at 195 is refused and must not move the start of the hold: 215 - 190 gives 25, which
// becomes A's shortest hold. S is pressed again at 640 and not released, so its last hold stays
// 210.
TEST(KeyDiagnosticsTest, FiguresOverARecordedSequence) {
  KeyDiagnostics keys;
  const auto accepted = play(keys, {
                                       {"keyA", 100, 4},   // first press: no gap
                                       {"keyA", 180},      // hold 80
                                       {"keyS", 190, 22},  //
                                       {"keyA", 190, 4},   // gap 10: chatter
                                       {"keyA", 195, 4},   // still down: a repeat
                                       {"keyA", 215},      // hold 25
                                       {"keyS", 400},      // hold 210
                                       {"keyA", 500, 4},   // gap 285
                                       {"keyA", 560},      // hold 60
                                       {"keyA", 570, 4},   // gap 10: chatter
                                       {"keyA", 600},      // hold 30
                                       {"keyS", 640, 22},  // gap 240
                                       {"keyD", 700},      // never down
                                   });
  EXPECT_EQ(accepted, (std::vector<bool>{true, true, true, true, false, true, true, true, true,
                                         true, true, true, false}));
  const struct {
    const char* id;
    int presses;
    std::optional<double> lastHold, shortestHold, shortestGap;
    int chatters;
  } expected[] = {
      {"keyA", 4, 30, 25, 10, 2},
      {"keyS", 2, 210, 210, 240, 0},
  };
  for (const auto& e : expected) {
    const KeyTimings* found = keys.timingsOf(e.id);
    ASSERT_NE(found, nullptr) << e.id;
    EXPECT_EQ(found->presses, e.presses) << e.id;
    EXPECT_EQ(found->lastHoldMs, e.lastHold) << e.id;
    EXPECT_EQ(found->shortestHoldMs, e.shortestHold) << e.id;
    EXPECT_EQ(found->shortestGapMs, e.shortestGap) << e.id;
    EXPECT_EQ(found->chatters, e.chatters) << e.id;
  }
  // A refused up must not create an entry for its key.
  EXPECT_EQ(keys.timingsOf("keyD"), nullptr);
  EXPECT_EQ(keys.timings().size(), 2u);
  EXPECT_EQ(keys.keysWithChatter(), 1);
  EXPECT_EQ(keys.chatters(), 2);
}

// Times are relative to the first event, so 5090 is logged as 90. The repeat at 5003 and the up of
// keyB, which was never down, leave no entry, which is why six steps give four entries.
TEST(KeyDiagnosticsTest, TheLogHoldsEachAcceptedEventNewestFirstTimedFromTheFirst) {
  KeyDiagnostics keys;
  play(keys, {{"keyA", 5000, 4},
              {"keyA", 5003, 4},
              {"keyA", 5080},
              {"keyA", 5090, 4},
              {"shiftLeft", 5100, 225},
              {"keyB", 5110}});
  const struct {
    double timeMs;
    const char* key;
    int hid;
    KeyEdge edge;
    std::optional<double> holdMs, gapMs;
    bool chatter;
  } expected[] = {
      {100, "shiftLeft", 225, KeyEdge::down, std::nullopt, std::nullopt, false},
      {90, "keyA", 4, KeyEdge::down, std::nullopt, 10, true},
      {80, "keyA", 4, KeyEdge::up, 80, std::nullopt, false},
      {0, "keyA", 4, KeyEdge::down, std::nullopt, std::nullopt, false},
  };
  // The size has to match before the loop, which indexes the log by the expected rows.
  ASSERT_EQ(keys.log().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const LoggedKeyEvent& event = keys.log().newest(i);
    const auto& e = expected[i];
    EXPECT_EQ(event.timeMs, e.timeMs) << i;
    EXPECT_EQ(event.key, e.key) << i;
    EXPECT_EQ(event.hid, e.hid) << i;
    EXPECT_EQ(event.edge, e.edge) << i;
    EXPECT_EQ(event.holdMs, e.holdMs) << i;
    EXPECT_EQ(event.gapMs, e.gapMs) << i;
    EXPECT_EQ(event.chatter, e.chatter) << i;
  }
}

// A's second hold is cut off without a release, so its true end is unknown. The press at 95 must
// therefore not be measured from the old release at 50, which would give a false gap of 45.
TEST(KeyDiagnosticsTest, EndingHoldsInventsNoUpAndLeavesTheNextPressWithoutAGap) {
  KeyDiagnostics keys;
  play(keys, {{"keyA", 0, 4},
              {"keyA", 50},
              {"keyA", 60, 4},
              {"keyS", 70, 22},
              {"keyS", 80},
              {"keyS", 85, 22}});
  const std::size_t logged = keys.log().size();
  keys.endHolds();
  EXPECT_EQ(keys.log().size(), logged);
  EXPECT_FALSE(keys.keyUp("keyA", 90));
  // Still the first hold, 50 - 0, since the hold that began at 60 never got an end.
  EXPECT_EQ(keys.timingsOf("keyA")->lastHoldMs, 50);
  EXPECT_TRUE(keys.keyDown("keyA", 4, 95, 30));
  EXPECT_EQ(keys.log().newest(0).gapMs, std::nullopt);
  EXPECT_FALSE(keys.log().newest(0).chatter);
  EXPECT_EQ(keys.timingsOf("keyA")->presses, 3);
  // The earlier gap, 60 - 50, survives endHolds.
  EXPECT_EQ(keys.timingsOf("keyA")->shortestGapMs, 10);
}

}  // namespace
}  // namespace lumacet
