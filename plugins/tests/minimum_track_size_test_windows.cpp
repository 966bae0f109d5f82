/*
 * Checks that a window's smallest drag size is raised side by side, without touching the largest
 * size.
 */
#include "minimum_track_size.h"

#include <gtest/gtest.h>

namespace window_manager {
namespace {

TEST(MinimumTrackSizeTest, RaisesEachSideToTheMinimumAndKeepsTheSystemsWhereLarger) {
  struct Case {
    POINT system;
    PixelSize minimum;
    POINT expected;
  };
  // The rows raise both sides, only the height, and only the width: in the last, 136 becomes 1036
  // while 800 stays above 759.
  const Case cases[] = {
      {{136, 39}, {1036, 759}, {1036, 759}},
      {{1200, 39}, {1036, 759}, {1200, 759}},
      {{136, 800}, {1036, 759}, {1036, 800}},
  };
  for (const Case& c : cases) {
    MINMAXINFO info{};
    info.ptMinTrackSize = c.system;
    info.ptMaxTrackSize = {4000, 3000};
    raiseMinimumTrackSize(info, c.minimum);
    EXPECT_EQ(info.ptMinTrackSize.x, c.expected.x);
    EXPECT_EQ(info.ptMinTrackSize.y, c.expected.y);
    EXPECT_EQ(info.ptMaxTrackSize.x, 4000) << "the largest size stays the system's";
  }
}

}  // namespace
}  // namespace window_manager
