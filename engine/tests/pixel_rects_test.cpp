/*
 * Checks how areas become whole pixels: scaled, widened to each pixel they touch and cut to the
 * view.
 */
#include "pixel_rects.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PixelRectsTest, CoverEveryTouchedPixelInsideTheView) {
  struct Case {
    EngineRect area;
    double scale;
    std::vector<PixelRect> expected;
  };
  // In the third case the right edge is (10 + 5) * 1.5 = 22.5, which rounds up to 23.
  const Case cases[] = {
      {{10, 20, 30, 40}, 1, {{10, 20, 40, 60}}},
      {{10.2, 20.7, 5, 5}, 1, {{10, 20, 16, 26}}},
      {{10, 20, 5, 5}, 1.5, {{15, 30, 23, 38}}},
      {{-5, 90, 20, 20}, 1, {{0, 90, 15, 100}}},  // cut to the 200 x 100 view
      {{300, 10, 5, 5}, 1, {}},                   // outside
      {{10, 10, 0, 5}, 1, {}},                    // empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pixelRectsOf(&c.area, 1, c.scale, 0, 0, 200, 100), c.expected)
        << c.area.x << "," << c.area.y << " x" << c.scale;
  }
  // The offset of 1 is in pixels, added after scaling: 5 * 2 + 1 = 11, not (5 + 1) * 2 = 12.
  const EngineRect two[] = {{0, 0, 1, 1}, {5, 5, 1, 1}};
  EXPECT_EQ(pixelRectsOf(two, 2, 2, 1, 0, 200, 100),
            (std::vector<PixelRect>{{1, 0, 3, 2}, {11, 10, 13, 12}}));
}

}  // namespace
}  // namespace engine
