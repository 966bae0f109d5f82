/*
 * Checks that a key event survives being packed and unpacked, and that the event log hands events
 * back with the right key. Times and spans are doubles in milliseconds but are kept as whole
 * microseconds within fixed limits, hence the cases on round trips, on clamping and on rounding. A
 * packed event gives back a key index, not the key's text, so unpack has to be told the key.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "tester/src/logic/event_log.h"
#include "tester/src/logic/packed_key_event.h"

namespace lumacet {
namespace {

// Dividing by 1000.0 instead of 1000 keeps any fraction of a millisecond in the limits.
constexpr double timeLimitMs = PackedKeyEvent::timeLimitUs / 1000.0;
constexpr double spanLimitMs = PackedKeyEvent::spanLimitUs / 1000.0;

// Exact comparison of doubles works because the values passed in are whole microseconds. An empty
// hold or gap must come back empty, not as 0.
void expectSame(const LoggedKeyEvent& got, const LoggedKeyEvent& want, const std::string& name) {
  EXPECT_EQ(got.timeMs, want.timeMs) << name;
  EXPECT_EQ(got.key, want.key) << name;
  EXPECT_EQ(got.hid, want.hid) << name;
  EXPECT_EQ(got.edge, want.edge) << name;
  EXPECT_EQ(got.holdMs, want.holdMs) << name;
  EXPECT_EQ(got.gapMs, want.gapMs) << name;
  EXPECT_EQ(got.chatter, want.chatter) << name;
}

constexpr auto none = std::nullopt;
constexpr KeyEdge down = KeyEdge::down;
constexpr KeyEdge up = KeyEdge::up;

LoggedKeyEvent logged(double timeMs, std::string_view key, int hid, KeyEdge edge,
                      std::optional<double> holdMs, std::optional<double> gapMs, bool chatter) {
  return {.timeMs = timeMs,
          .key = key,
          .hid = hid,
          .edge = edge,
          .holdMs = holdMs,
          .gapMs = gapMs,
          .chatter = chatter};
}

// A down at a time, with no gap.
LoggedKeyEvent downAt(double timeMs, std::optional<double> gapMs = std::nullopt) {
  return logged(timeMs, "keyA", 4, down, none, gapMs, false);
}

// The four-year case is 126,144,000,000 ms, about 1.26e14 microseconds and far more than 32 bits
// hold. Its leading 4.0 makes the product a double; in int arithmetic it would overflow.
TEST(PackedKeyEventTest, EveryFieldComesBackAtItsLimits) {
  const struct {
    const char* name;
    LoggedKeyEvent event;
    uint16_t keyIndex;
  } cases[] = {
      {"first down", downAt(0), 0},
      {"a microsecond", downAt(0.001, 0.001), 1},
      {"before the start", downAt(-12.345, -0.5), 2},
      {"up with its hold", logged(80.25, "keyB", 5, up, 79.75, none, false), 3},
      {"up of a hold that was let go", logged(9, "keyB", 5, up, none, none, false), 3},
      {"chattering down", logged(90, "keyC", 6, down, none, 10, true), 4},
      {"largest code and key", logged(1, "keyZ", 0xFFFF, down, none, none, false), 0xFFFF},
      {"latest time, longest hold", logged(timeLimitMs, "keyA", 0xE7, up, spanLimitMs, none, false),
       7},
      {"earliest time, most negative gap",
       logged(-timeLimitMs, "shiftLeft", 0xE1, down, none, -spanLimitMs, true), 8},
      {"a test of four years", downAt(4.0 * 365 * 24 * 3600 * 1000), 9},
  };
  for (const auto& c : cases) {
    const PackedKeyEvent packed = PackedKeyEvent::pack(c.event, c.keyIndex);
    EXPECT_EQ(packed.keyIndex(), c.keyIndex) << c.name;
    expectSame(packed.unpack(c.event.key), c.event, c.name);
  }
}

// Clamping has to happen while the value is still a double: converting something like the largest
// double to an integer type is undefined behaviour.
TEST(PackedKeyEventTest, TimesBeyondTheLimitsStayAtThem) {
  const double huge = std::numeric_limits<double>::max();
  const struct {
    double timeMs, spanMs;
    double expectedTimeMs, expectedSpanMs;
  } cases[] = {
      {timeLimitMs + 1, spanLimitMs + 1, timeLimitMs, spanLimitMs},
      {-timeLimitMs - 1, -spanLimitMs - 1, -timeLimitMs, -spanLimitMs},
      {huge, huge, timeLimitMs, spanLimitMs},
      {-huge, -huge, -timeLimitMs, -spanLimitMs},
  };
  for (const auto& c : cases) {
    const LoggedKeyEvent got = PackedKeyEvent::pack(downAt(c.timeMs, c.spanMs), 0).unpack("keyA");
    EXPECT_EQ(got.timeMs, c.expectedTimeMs) << c.timeMs;
    EXPECT_EQ(got.gapMs, c.expectedSpanMs) << c.spanMs;
  }
}

// 0.0006 ms is 0.6 microseconds and rounds to 1, giving 0.001. -1.2346 ms is -1234.6 microseconds
// and rounds to -1235, where dropping the fraction would give -1234.
TEST(PackedKeyEventTest, TimesKeepWholeMicroseconds) {
  const struct {
    double ms, expected;
  } cases[] = {
      {0.0004, 0}, {0.0006, 0.001}, {1.2344, 1.234}, {-1.2346, -1.235}, {59999.9, 59999.9}};
  for (const auto& c : cases) {
    EXPECT_EQ(PackedKeyEvent::pack(downAt(c.ms), 0).unpack("keyA").timeMs, c.expected) << c.ms;
  }
}

TEST(PackedKeyEventTest, TheLogGivesEachEventItsOwnKeyNewestFirst) {
  const std::string ids[] = {"keyA", "shiftLeft", "numpadEnter", "keyA", "space", "shiftLeft"};
  EventLog log(4);
  for (int i = 0; i < 6; ++i) {
    log.add(logged(i * 10.0, ids[i], 100 + i, KeyEdge(i % 2), none, none, false));
  }
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log.dropped(), 2u);
  for (std::size_t i = 0; i < log.size(); ++i) {
    const LoggedKeyEvent event = log.newest(i);
    // Index 0 is the last event added, number 5 counting from 0. Index 3, the oldest of the four
    // kept, is number 5 - 3 = 2: numpadEnter with code 102 at 20 ms.
    const int added = 5 - static_cast<int>(i);
    EXPECT_EQ(event.key, ids[added]) << i;
    EXPECT_EQ(event.hid, 100 + added) << i;
    EXPECT_EQ(event.timeMs, added * 10.0) << i;
    EXPECT_EQ(event.edge, KeyEdge(added % 2)) << i;
  }
}

}  // namespace
}  // namespace lumacet
