/*
 * Checks that the event log drops its oldest entries once full, first on a log of three and then
 * through the key diagnostics under a flood of events.
 */
#include <gtest/gtest.h>

#include <string>

#include "tester/src/logic/event_log.h"
#include "tester/src/logic/key_diagnostics.h"

namespace lumacet {
namespace {

TEST(EventLogTest, BeyondItsCapacityTheOldestGoAndAreCounted) {
  // With room for 3, adding 10 events keeps those timed 7, 8 and 9 and counts 7 as dropped.
  const struct {
    int added;
    std::size_t kept;
    uint64_t dropped;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, {4, 3, 1}, {10, 3, 7}};
  for (const auto& c : cases) {
    EventLog log(3);
    for (int i = 0; i < c.added; ++i) {
      log.add(LoggedKeyEvent{.timeMs = static_cast<double>(i),
                             .key = "keyA",
                             .hid = 4,
                             .edge = KeyEdge::down,
                             .holdMs = std::nullopt,
                             .gapMs = std::nullopt,
                             .chatter = false});
    }
    EXPECT_EQ(log.size(), c.kept) << c.added;
    EXPECT_EQ(log.dropped(), c.dropped) << c.added;
    for (std::size_t i = 0; i < log.size(); ++i) {
      // Index 0 is the latest event: after 10 additions the times read 9, 8, 7.
      EXPECT_EQ(log.newest(i).timeMs, c.added - 1 - static_cast<double>(i)) << c.added;
    }
  }
}

// A minute of 10,000 events a second: the log stays at its bound and the
// newest events are the storm's last.
TEST(EventLogTest, AStormKeepsTheNewestHundredThousand) {
  KeyDiagnostics keys;
  const int events = 600'000;
  // Each round logs a down and an up 0.1 ms later, so 300,000 rounds of 0.2 ms make 600,000 events
  // in 60,000 ms.
  for (int i = 0; i < events / 2; ++i) {
    const double at = i * 0.2;
    keys.keyDown("keyA", 4, at, 30);
    keys.keyUp("keyA", at + 0.1);
  }
  EXPECT_EQ(keys.log().size(), EventLog::defaultCapacity);
  EXPECT_GE(EventLog::defaultCapacity, 100'000u);
  EXPECT_EQ(keys.log().dropped(), events - EventLog::defaultCapacity);
  EXPECT_EQ(keys.log().newest(0).edge, KeyEdge::up);
  EXPECT_DOUBLE_EQ(keys.log().newest(0).timeMs, (events / 2 - 1) * 0.2 + 0.1);
  // The press count covers the presses whose events the log has dropped.
  EXPECT_EQ(keys.timingsOf("keyA")->presses, events / 2);
}

}  // namespace
}  // namespace lumacet
