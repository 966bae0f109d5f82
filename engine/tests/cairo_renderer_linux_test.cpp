/*
 * Paints small frames with the Cairo renderer into a plain pixel array and reads the pixels back.
 * The fixture's paint helper declares the damage first, when a test gives some, and then runs the
 * test's drawing. The tests check that damage limits what changes, that a damaged repaint matches
 * a whole frame pixel for pixel, and that an empty drawing is reported as not painted.
 */
#include "cairo_renderer_linux.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {
namespace {

constexpr int width = 120, height = 80;
using Draw = std::function<void(const EngineCanvasApi&, EngineCanvas*)>;

class CairoRendererTest : public ::testing::Test {
 protected:
  // Paints a frame at pixel ratio 2 with draw, after declaring damage when given.
  CairoRenderer::Painted paint(std::optional<std::vector<EngineRect>> damage, const Draw& draw) {
    // At ratio 2 the 120 x 80 pixels are 60 x 40 logical units, which is why fillAll halves the
    // sizes.
    return renderer_.paint(reinterpret_cast<unsigned char*>(pixels_.data()), width, height,
                           width * 4, 2, [&](EngineCanvas* canvas, double, double) {
                             const EngineCanvasApi& api = renderer_.canvasApi();
                             if (damage) {
                               api.damage(canvas, damage->data(), static_cast<int>(damage->size()));
                             }
                             draw(api, canvas);
                           });
  }
  static Draw fillAll(EngineColor color) {
    return [color](const EngineCanvasApi& api, EngineCanvas* canvas) {
      api.fill(canvas, {{0, 0, width / 2.0, height / 2.0}, 0}, color);
    };
  }
  // Drops the top byte, so that colours compare by red, green and blue alone.
  uint32_t at(int x, int y) const { return pixels_[y * width + x] & 0xFFFFFF; }

  // No text is drawn: the shipped fonts are not needed.
  CairoRenderer renderer_{""};
  // Starts with a colour that no test paints, so untouched pixels can be told apart.
  std::vector<uint32_t> pixels_ = std::vector<uint32_t>(width * height, 0x123456);
};

TEST_F(CairoRendererTest, AFrameChangesOnlyItsDamageAndSaysWhichPixels) {
  const auto whole = paint(std::nullopt, fillAll(0xFFFF0000));
  EXPECT_TRUE(whole.painted);
  EXPECT_FALSE(whole.damage);
  EXPECT_EQ(at(0, 0), 0xFF0000u);

  // Logical (5, 5, 5.5, 3) is device pixels 10..21 x 10..16.
  const auto part = paint(std::vector<EngineRect>{{5, 5, 5.5, 3}}, fillAll(0xFF0000FF));
  EXPECT_TRUE(part.painted);
  EXPECT_EQ(part.damage, (std::vector<PixelRect>{{10, 10, 21, 16}}));
  for (auto [x, y, colour] : {std::tuple{10, 10, 0x0000FFu},
                              {20, 15, 0x0000FFu},
                              {9, 10, 0xFF0000u},
                              {21, 15, 0xFF0000u},
                              {10, 16, 0xFF0000u},
                              {50, 30, 0xFF0000u}}) {
    EXPECT_EQ(at(x, y), colour) << x << "," << y;
  }

  // An empty damage list is not the same as none: the frame counts as painted, yet the green fill
  // reaches no pixel.
  const auto none = paint(std::vector<EngineRect>{}, fillAll(0xFF00FF00));
  EXPECT_TRUE(none.painted);
  EXPECT_EQ(none.damage, std::vector<PixelRect>{});
  EXPECT_EQ(at(10, 10), 0x0000FFu);
}

TEST_F(CairoRendererTest, DamagedPixelsComeOutAsInAWholeFrame) {
  // A scaled rounded border: antialiased pixels on every side of its corners
  // and along its edges.
  const Draw board = [](const EngineCanvasApi& api, EngineCanvas* canvas) {
    api.fill(canvas, {{0, 0, width / 2.0, height / 2.0}, 0}, 0xFFFFFFFF);
    api.translate(canvas, 3.163, 3.049);
    api.scale(canvas, 0.763581);
    api.fill(canvas, {{0, 0, 60, 40}, 18}, 0xFFF5F2FA);
    api.stroke(canvas, {{0.5, 0.5, 59, 39}, 17.5}, 1, 0xFFC7C5D0);
  };
  paint(std::nullopt, board);
  // A copy, since the following paints overwrite pixels_.
  const std::vector<uint32_t> whole = pixels_;
  // Damage at and around a corner, along the edges and inside.
  for (double x = 1; x < 46; x += x < 6 ? 0.5 : 2.5) {
    // The half steps near the corner move the damage by one device pixel, the later ones by five.
    // The last rectangles end at 51.5 and 36.5, still inside the frame.
    for (double y = 1; y < 30; y += y < 6 ? 0.5 : 2.5) {
      // Each round starts from black, paints the board with the whole frame as damage, blackens
      // one rectangle and paints the board there again. Anything the last step misses stays black.
      paint(std::nullopt, fillAll(0xFF000000));
      paint(std::vector<EngineRect>{{0, 0, width / 2.0, height / 2.0}}, board);
      paint(std::vector<EngineRect>{{x, y, 8, 8}}, fillAll(0xFF000000));
      paint(std::vector<EngineRect>{{x, y, 8, 8}}, board);
      // Truncating before doubling can start the check outside the damage: for y = 1.5 the damage
      // starts at pixel 3 and the check at 2, so a pixel spoilt just beyond the edge shows too.
      for (int py = 2 * static_cast<int>(y); py < 2 * (y + 8); ++py) {
        for (int px = 2 * static_cast<int>(x); px < 2 * (x + 8); ++px) {
          // ASSERT ends the test at the first wrong pixel, where EXPECT could print thousands.
          ASSERT_EQ(at(px, py), whole[py * width + px] & 0xFFFFFF)
              << px << "," << py << " damaged from " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(CairoRendererTest, AFrameThatDrawsNothingLeavesThePixelsAlone) {
  const auto nothing = paint(std::nullopt, [](const EngineCanvasApi&, EngineCanvas*) {});
  EXPECT_FALSE(nothing.painted);
  EXPECT_EQ(at(0, 0), 0x123456u);
}

}  // namespace
}  // namespace engine
