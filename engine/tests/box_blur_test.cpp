/*
 * Checks boxBlur on a white square in a black one-byte-per-pixel image: how far repeated passes
 * spread, that the result is symmetric, that brightness is kept and that radius 0 does nothing.
 */
#include "box_blur.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace engine {
namespace {

constexpr int size = 41;
constexpr int stride = 44;  // rows padded like Cairo's

std::vector<uint8_t> squareImage(int from, int to) {
  // The square covers from up to, but not including, to on both axes; the padding stays 0.
  std::vector<uint8_t> image(stride * size, 0);
  for (int y = from; y < to; ++y) {
    for (int x = from; x < to; ++x) image[y * stride + x] = 255;
  }
  return image;
}

int at(const std::vector<uint8_t>& image, int x, int y) { return image[y * stride + x]; }

TEST(BoxBlurTest, SoftensEdgesSymmetricallyAndKeepsTheCore) {
  auto image = squareImage(10, 31);
  for (int pass = 0; pass < 3; ++pass) boxBlur(image.data(), size, size, stride, 2);

  EXPECT_EQ(at(image, 20, 20), 255);
  // Three passes of radius 2 reach 6 pixels beyond the edge, no further.
  EXPECT_GT(at(image, 4, 20), 0);
  EXPECT_EQ(at(image, 3, 20), 0);
  // The square covers 10..30, so its centre is 20 and pixel d mirrors 40 - d. Swapping x and y
  // compares the two blur directions.
  for (int d = 0; d <= 20; ++d) {
    EXPECT_EQ(at(image, d, 20), at(image, 40 - d, 20)) << d;
    EXPECT_EQ(at(image, 20, d), at(image, d, 20)) << d;
    if (d > 0) {
      EXPECT_GE(at(image, d, 20), at(image, d - 1, 20)) << d;
    }
  }
  // The row padding is not part of the image.
  for (int y = 0; y < size; ++y) EXPECT_EQ(image[y * stride + size], 0);
}

TEST(BoxBlurTest, KeepsTheTotalAwayFromTheBorder) {
  auto image = squareImage(15, 26);
  const auto total = [&] {
    long sum = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) sum += at(image, x, y);
    }
    return sum;
  };
  const long before = total();
  boxBlur(image.data(), size, size, stride, 3);
  // The square's 121 pixels sum to 30855, so rounding may cost up to 308. A reach of 3 stays far
  // from the border.
  EXPECT_NEAR(total(), before, before / 100);
}

TEST(BoxBlurTest, RadiusZeroChangesNothing) {
  auto image = squareImage(10, 31);
  const auto original = image;
  boxBlur(image.data(), size, size, stride, 0);
  EXPECT_EQ(image, original);
}

}  // namespace
}  // namespace engine
