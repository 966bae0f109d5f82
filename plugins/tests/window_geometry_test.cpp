/*
 * Checks the pixel arithmetic behind window sizing and placement with plain numbers, so no window
 * or monitor is needed.
 */
#include "window_geometry.h"

#include <gtest/gtest.h>

namespace window_manager {
namespace {

TEST(WindowGeometryTest, LogicalSizesScaleAndRoundToWholePixels) {
  struct Case {
    double scale;
    PixelSize expected;
  };
  const Case cases[] = {
      {1.0, {1100, 760}},
      {1.25, {1375, 950}},
      {1.5, {1650, 1140}},
      {1.75, {1925, 1330}},
  };
  for (const Case& c : cases) EXPECT_EQ(toPhysical({1100, 760}, c.scale), c.expected) << c.scale;
  // A half rounds away from zero, so 680.5 gives 681, while 480.3 drops to 480.
  EXPECT_EQ(toPhysical({680.5, 480.3}, 1.0), (PixelSize{681, 480}));
}

TEST(WindowGeometryTest, OuterSizeIsTheScaledClientAreaAndTheFrame) {
  // The frame is added unscaled: 680 * 1.5 + 16 = 1036 and 480 * 1.5 + 39 = 759.
  EXPECT_EQ(outerSize({680, 480}, 1.5, {16, 39}), (PixelSize{1036, 759}));
}

TEST(WindowGeometryTest, CentresInTheWorkAreaAndKeepsATooLargeWindowsCornerInside) {
  struct Case {
    const char* name;
    PixelRect area;
    PixelSize size;
    PixelPoint expected;
  };
  // Half of an odd gap is cut: (1040 - 799) / 2 gives 120. Where the window is larger, the offset
  // is 0 instead of negative, as with (728 - 800) / 2 = -36.
  const Case cases[] = {
      {"primary", {0, 0, 1920, 1040}, {1116, 799}, {402, 120}},
      {"taskbar at the top", {0, 40, 1920, 1040}, {1116, 800}, {402, 160}},
      {"monitor on the left", {-1600, 0, 1600, 860}, {1116, 800}, {-1358, 30}},
      {"taller than the area", {0, 0, 1366, 728}, {1116, 800}, {125, 0}},
      {"wider than the area", {100, 0, 1000, 900}, {1116, 800}, {100, 50}},
  };
  for (const Case& c : cases) EXPECT_EQ(centredIn(c.area, c.size), c.expected) << c.name;
}

}  // namespace
}  // namespace window_manager
