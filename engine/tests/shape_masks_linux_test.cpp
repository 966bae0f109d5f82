/*
 * Compares what ShapeMasks draws with the same rounded rectangle that cairo fills or strokes as a
 * path, on small opaque surfaces. Surface sets up the transform and the offset, draw puts the
 * shape on it, and inked and largestDifference read the pixels back. Further tests count the kept
 * masks to see which shapes share one, and check clips, edge pixels and shapes too large for a
 * mask.
 */
#include "shape_masks_linux.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "cairo_color_linux.h"
#include "rounded_rect_linux.h"

namespace engine {
namespace {

constexpr int side = 120;

// An opaque surface painted as the window's is, the canvas transform applied.
struct Surface {
  // offset: where the surface lies in device space, as a damaged area's.
  Surface(double scale, double dx, double dy, int offset = 0)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side)),
        cairo(cairo_create(surface)) {
    // With an offset of 100, device pixel 100 is the surface's pixel 0, so a shape at 110.5 lands
    // at 10.5 and fits in the 120 pixels.
    cairo_surface_set_device_offset(surface, -offset, -offset);
    // A white ground makes ink of the colours used here show as a pixel other than 0xFFFFFF.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    // Moved before scaling, so dx and dy count in device pixels whatever the scale.
    cairo_translate(cairo, dx, dy);
    cairo_scale(cairo, scale, scale);
  }
  ~Surface() {
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
  }
  uint32_t pixel(int x, int y) const {
    // Drawing may still be pending; the flush brings it into memory before the bytes are read.
    cairo_surface_flush(surface);
    const auto* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    // The top byte of RGB24 is unused and its value undefined, so it is masked off.
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
  }
  cairo_surface_t* surface;
  cairo_t* cairo;
};

int inked(const Surface& surface) {
  int count = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) count += surface.pixel(x, y) != 0xFFFFFF;
  }
  return count;
}

// The largest difference in any channel of any pixel.
int largestDifference(const Surface& a, const Surface& b) {
  int largest = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      for (int shift : {0, 8, 16}) {
        const int one = (a.pixel(x, y) >> shift) & 0xFF, other = (b.pixel(x, y) >> shift) & 0xFF;
        largest = std::max(largest, std::abs(one - other));
      }
    }
  }
  return largest;
}

TEST(ShapeMasksTest, DrawsWhatCairoDrawsFromThePathAtAnyPlaceAndScale) {
  struct Case {
    double scale, dx, dy;
    EngineRoundRect area;
    double lineWidth;
    EngineColor color = 0xFF2050A0;
    int offset = 0;
  };
  // On quarter pixels, where a mask is exact.
  const Case cases[] = {
      {1, 0, 0, {{10.25, 20.75, 28.5, 29}, 7}, 0},              // a cap between pixels
      {1, 0, 0, {{10.25, 20.75, 28.5, 29}, 6.5}, 1},            // its outline
      {1.25, 3, 0.5, {{5, 7, 40, 30}, 7}, 1.5},                 // a scaled outline
      {2, 0, 0, {{1.625, 2.125, 50, 20}, 40}, 0},               // a radius larger than the shape
      {1, 0, 0, {{10.25, 20.75, 28.5, 29}, 7}, 0, 0x80E04010},  // a translucent tint
      {1, 0, 0, {{110.5, 120.25, 28.5, 29}, 7}, 1, 0xFF2050A0, 100},  // a damaged area's surface
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " line " << c.lineWidth << " colour "
                                    << c.color << " offset " << c.offset);
    Surface masked(c.scale, c.dx, c.dy, c.offset), path(c.scale, c.dx, c.dy, c.offset);
    ShapeMasks masks;
    ASSERT_TRUE(masks.draw(masked.cairo, c.area, c.lineWidth, c.color, false));
    roundedRectPath(path.cairo, c.area);
    setSourceColor(path.cairo, c.color);
    if (c.lineWidth > 0) {
      cairo_set_line_width(path.cairo, c.lineWidth);
      cairo_stroke(path.cairo);
    } else {
      cairo_fill(path.cairo);
    }
    // Two blank surfaces would also be alike, so the shape must have left ink.
    EXPECT_GT(inked(masked), 40);
    // One level in a channel is allowed, as blending through a mask may round differently.
    EXPECT_LE(largestDifference(masked, path), 1);
  }
}

TEST(ShapeMasksTest, SharesAMaskBetweenShapesAlikeToAQuarterPixel) {
  Surface surface(1, 0, 0);
  ShapeMasks masks;
  masks.draw(surface.cairo, {{10.25, 10, 28, 29}, 7}, 0, 0xFF000000, false);
  // To the quarter pixel this is 60.25, 28 and 29: the same fraction and size as the first shape.
  // The colour differs but is no part of the mask, so one mask serves both.
  masks.draw(surface.cairo, {{60.3, 50, 27.98, 29.01}, 7}, 0, 0xFFFF0000, false);
  EXPECT_EQ(masks.size(), 1u);
  // Another fraction, .5 for .25, needs its own mask, and so does an outline in place of a fill: 1
  // + 2 = 3.
  masks.draw(surface.cairo, {{60.5, 50, 28, 29}, 7}, 0, 0xFFFF0000, false);
  masks.draw(surface.cairo, {{60.25, 50, 28, 29}, 7}, 1, 0xFFFF0000, false);
  EXPECT_EQ(masks.size(), 3u);
}

TEST(ShapeMasksTest, InksNoPixelThatTheExactShapeLeavesBlank) {
  Surface surface(1, 0, 0);
  ShapeMasks masks;
  // Rounded each on its own, the corner and the size would end at 20.25.
  masks.draw(surface.cairo, {{10.125, 10.125, 9.875, 9.875}, 2}, 0, 0xFF000000, false);
  // The exact shape ends at 10.125 + 9.875 = 20, so row 20 and column 20 must stay white.
  for (int i = 0; i < side; ++i) {
    EXPECT_EQ(surface.pixel(20, i), 0xFFFFFFu) << "row " << i;
    EXPECT_EQ(surface.pixel(i, 20), 0xFFFFFFu) << "column " << i;
  }
  // Shows that the shape was drawn at all.
  EXPECT_EQ(surface.pixel(15, 15), 0u);
}

TEST(ShapeMasksTest, KeepsWithinAClipInForce) {
  Surface surface(1, 0, 0);
  ShapeMasks masks;
  cairo_rectangle(surface.cairo, 0, 0, 20, side);
  cairo_clip(surface.cairo);
  masks.draw(surface.cairo, {{10, 10, 28, 29}, 7}, 0, 0xFF000000, true);
  // Both pixels lie inside the shape, which spans 10 to 38, but only x = 15 is within the clip's
  // 20.
  EXPECT_EQ(surface.pixel(15, 25), 0u);
  EXPECT_EQ(surface.pixel(25, 25), 0xFFFFFFu);
}

TEST(ShapeMasksTest, LeavesLargeShapesToThePath) {
  Surface surface(2, 0, 0);
  ShapeMasks masks;
  // At scale 2 the shape is 400 pixels wide. A refusal returns false and leaves both the surface
  // and the kept masks untouched, so the caller can draw the path instead.
  EXPECT_FALSE(masks.draw(surface.cairo, {{0, 0, 200, 20}, 7}, 0, 0xFF000000, false));
  EXPECT_EQ(surface.pixel(10, 10), 0xFFFFFFu);
  EXPECT_EQ(masks.size(), 0u);
}

}  // namespace
}  // namespace engine
