/*
 * Draws glows into a small in-memory cairo image and reads pixels back, to check their reach,
 * their scaling and how masks are reused.
 */
#include "glow_masks_linux.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class GlowMasksTest : public ::testing::Test {
 protected:
  GlowMasksTest()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 120)),
        cairo_(cairo_create(surface_)) {}
  ~GlowMasksTest() override {
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
  }

  uint32_t pixel(int x, int y) {
    // Cairo may hold back drawing, so it has to be flushed before its memory is read. The stride
    // counts bytes, hence the cast only after the row is found.
    cairo_surface_flush(surface_);
    const auto* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const uint32_t*>(row)[x];
  }

  cairo_surface_t* surface_;
  cairo_t* cairo_;
  GlowMasks glows_;
};

TEST_F(GlowMasksTest, ShadowIsSolidInsideAndFadesOutsideTheShape) {
  glows_.draw(cairo_, {{40, 30, 60, 40}, 6}, 0xFF00FF00, 12, 0);
  EXPECT_EQ(pixel(70, 50), 0xFF00FF00u);
  // The left edge is at 40 and the blur reaches 12 pixels: 3 and 9 pixels out are tinted, 14 is
  // clear.
  const uint32_t near = pixel(40 - 3, 50) >> 24;
  const uint32_t far = pixel(40 - 9, 50) >> 24;
  EXPECT_GT(near, far);
  EXPECT_GT(far, 0u);
  EXPECT_EQ(pixel(40 - 14, 50), 0u);
  EXPECT_EQ(pixel(180, 50), 0u);
}

TEST_F(GlowMasksTest, FollowsTheCanvasTransformInDevicePixels) {
  cairo_translate(cairo_, 10, 10);
  cairo_scale(cairo_, 2, 2);
  glows_.draw(cairo_, {{10, 10, 20, 10}, 0}, 0xFFFF0000, 3, 2);
  // The shape covers device pixels 30..70 x 30..50, grown by 4 pixels of
  // spread to start at 26, and blurred 6 pixels either way of that edge.
  EXPECT_EQ(pixel(50, 40), 0xFFFF0000u);
  EXPECT_GT(pixel(27, 40) >> 24, 128u);
  EXPECT_LT(pixel(25, 40) >> 24, 128u);
  EXPECT_GT(pixel(21, 40) >> 24, 0u);
  EXPECT_EQ(pixel(19, 40), 0u);
  // On the right the shape ends at 70, plus 4 of spread and 6 of blur: 80.
  EXPECT_EQ(pixel(81, 40), 0u);
}

TEST_F(GlowMasksTest, MakesOneMaskPerShapeSize) {
  glows_.draw(cairo_, {{0, 0, 30, 20}, 4}, 0xFF0000FF, 8, 0);
  glows_.draw(cairo_, {{100, 60, 30, 20}, 4}, 0xFFFF0000, 8, 0);
  // Another place and another colour share the mask; one unit more width does not.
  EXPECT_EQ(glows_.size(), 1u);
  glows_.draw(cairo_, {{100, 60, 31, 20}, 4}, 0xFFFF0000, 8, 0);
  EXPECT_EQ(glows_.size(), 2u);
}

}  // namespace
}  // namespace engine
