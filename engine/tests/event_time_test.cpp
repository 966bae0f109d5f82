/*
 * Checks that unwrapMilliseconds turns 32-bit stamps into 64-bit times by picking, among the
 * values with the same low 32 bits, the one near the previous time, whether that lies ahead or
 * behind.
 */
#include "event_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EventTimeTest, UnwrapsThirtyTwoBitStampsAcrossTheirWrap) {
  struct Case {
    const char* name;
    // Empty when no stamp came before; the stamp is then taken as it is.
    std::optional<int64_t> previous;
    uint32_t stamp;
    int64_t extended;
  };
  constexpr int64_t wrap = int64_t{1} << 32;
  const Case cases[] = {
      {"first stamp as it is", std::nullopt, 0xFFFFFFF0u, 0xFFFFFFF0},
      {"forward", 1000, 1004, 1004},
      {"same time", 1000, 1000, 1000},
      {"a little earlier", 1000, 996, 996},
      {"over the wrap", 0xFFFFFFF0, 0x10, wrap + 0x10},
      {"back over the wrap", wrap + 0x10, 0xFFFFFFF0u, 0xFFFFFFF0},
      {"second wrap", 2 * wrap - 5, 3, 2 * wrap + 3},
      {"a day later", wrap + 7, 7 + 86'400'000u, wrap + 7 + 86'400'000},
      {"before the first stamp", 5, 0xFFFFFFFEu, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unwrapMilliseconds(c.previous, c.stamp), c.extended) << c.name;
  }
}

TEST(EventTimeTest, StepsOfAWrappingCounterAddUp) {
  std::optional<int64_t> time;
  uint32_t counter = 0xFFFF0000u;
  for (int i = 0; i < 100; ++i) {
    // Each result is the next call's previous time, so an error would carry on to the end.
    time = unwrapMilliseconds(time, counter);
    counter += 0x1000;  // wraps after 16 steps
  }
  EXPECT_EQ(*time, int64_t{0xFFFF0000u} + 99 * 0x1000);
}

}  // namespace
}  // namespace engine
