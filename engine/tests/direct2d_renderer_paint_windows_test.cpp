/*
 * Paints with the Direct2D renderer into a memory bitmap and reads the pixels back through the
 * bitmap's own memory. The fixture owns the bitmap and its device context, and its paint helper
 * flushes GDI before a test looks at the result. The tests cover scaling, shapes, glows, text,
 * nested clips and damage, several of them by painting a known frame first and checking what a
 * second one leaves of it.
 */
#include "direct2d_renderer_windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

constexpr int width = 200, height = 120;

// A 32-bit bitmap in a memory device context, as the view's back buffer is.
class Direct2DRendererTest : public ::testing::Test {
 protected:
  // The fonts come from the directory that LUMACET_ASSETS_DIR names, so the variable must be set
  // before the tests run.
  Direct2DRendererTest()
      : renderer_(std::filesystem::path(std::getenv("LUMACET_ASSETS_DIR")) / "fonts") {
    BITMAPINFO info{};
    // The negative height puts the top row first, and 32-bit rows need no padding, so pixel (x, y)
    // is at y * width + x.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    SelectObject(dc_, bitmap_);
  }
  ~Direct2DRendererTest() override {
    // The device context goes first, because the bitmap is still selected into it.
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }

  PaintedFrame paint(double ratio, bool wholeFrame, const ViewPlatform::PaintFrame& frame) {
    const PaintedFrame painted = renderer_.paint(dc_, width, height, ratio, wholeFrame, frame);
    // GDI may hold drawing back in a batch; it has to be finished before the bitmap's memory is
    // read directly.
    GdiFlush();
    return painted;
  }
  uint32_t pixel(int x, int y) const { return pixels_[y * width + x] & 0xFFFFFF; }
  // How much darker than white the frame is, summed over its pixels.
  int64_t ink() const {
    int64_t sum = 0;
    // Reads the lowest byte, blue, which is enough for black text on white: a white pixel adds 0
    // and a black one 255.
    for (int i = 0; i < width * height; ++i) sum += 0xFF - (pixels_[i] & 0xFF);
    return sum;
  }
  int countNot(uint32_t color, int x0, int y0, int x1, int y1) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += pixel(x, y) != color;
    }
    return count;
  }

  Direct2DRenderer renderer_;
  // Must stay declared after renderer_, since members are initialised in that order and this one
  // is taken from it.
  const EngineCanvasApi& api_ = renderer_.canvasApi();
  HBITMAP bitmap_;
  HDC dc_;
  uint32_t* pixels_;
};

TEST_F(Direct2DRendererTest, PaintsShapesTextAndGlowsAtThePixelRatio) {
  // Ratio 2 turns the 200 x 120 pixels into the 100 x 60 units that the drawing is told.
  const PaintedFrame frame = paint(2, true, [&](EngineCanvas* canvas, double w, double h) {
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 60);
    api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFF204060);
    api_.save(canvas);
    api_.translate(canvas, 5, 5);
    api_.fill(canvas, {{0, 0, 10, 10}, 0}, 0xFFFF0000);
    api_.restore(canvas);
    api_.glow(canvas, {{40, 15, 20, 20}, 2}, 0xFF00FF00, 6, 0);
    const EngineTextSpec spec{"Hi", nullptr, 10, 700, 0, 0, -1, 0, 0, ENGINE_TEXT_ALIGN_START};
    api_.text(canvas, &spec, 70, 5, 0xFFFFFFFF);
  });
  EXPECT_TRUE(frame.painted);
  EXPECT_EQ(frame.changed, (std::vector<PixelRect>{{0, 0, width, height}}));
  EXPECT_EQ(pixel(1, 1), 0x204060u);
  // The square spans logical 5..15, device pixels 10..30.
  EXPECT_EQ(pixel(10, 10), 0xFF0000u);
  EXPECT_EQ(pixel(29, 29), 0xFF0000u);
  EXPECT_EQ(pixel(31, 20), 0x204060u);
  // The glow is solid over its shape and fades outside it.
  EXPECT_EQ(pixel(100, 50), 0x00FF00u);
  // The shape's left edge is at pixel 80, so these lie 3 and 8 pixels outside it. The shift picks
  // out green, which is 0x40 in the background: more than that is glow.
  const uint32_t closer = (pixel(77, 50) >> 8) & 0xFF, further = (pixel(72, 50) >> 8) & 0xFF;
  EXPECT_GT(closer, further);
  EXPECT_GT(further, 0x40u);
  // 20 pixels from the shape the glow has ended.
  EXPECT_EQ(pixel(60, 50), 0x204060u);
  // The text left light pixels in its box.
  EXPECT_GT(countNot(0x204060, 140, 10, 180, 40), 20);
}

TEST_F(Direct2DRendererTest, BoldTextIsDrawnBold) {
  for (double size : {11.0, 13.0, 16.0, 22.0}) {
    const auto inkOf = [&](int weight) {
      const EngineTextSpec spec{"Tested 104", nullptr, size, weight, 0, 0, -1, 0, 0, {}};
      paint(1, true, [&](EngineCanvas* canvas, double w, double h) {
        api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFFFFFFFF);
        api_.text(canvas, &spec, 5, 5, 0xFF000000);
      });
      return ink();
    };
    // If the regular text inks 1000, the bold must ink more than 1250. The margin lies between no
    // gain at all and the expected half.
    const int64_t regular = inkOf(400), bold = inkOf(700);
    EXPECT_GT(regular, 0) << "size " << size;
    // A bold face drawn with regular outlines inks no more than the regular
    // one; real bold stems are about half as thick again.
    EXPECT_GT(bold, regular * 5 / 4) << "size " << size;
  }
}

TEST_F(Direct2DRendererTest, AFrameThatDrawsNothingChangesNothing) {
  paint(1, true, [&](EngineCanvas* canvas, double w, double h) {
    api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFF112233);
  });
  // Passing false says that the buffer holds a frame worth keeping, and the pixels of that frame
  // must survive.
  const PaintedFrame frame = paint(1, false, [](EngineCanvas*, double, double) {});
  EXPECT_FALSE(frame.painted);
  EXPECT_EQ(pixel(100, 60), 0x112233u);
}

TEST_F(Direct2DRendererTest, DamageKeepsTheOtherPixelsOfTheLastFrame) {
  paint(1, true, [&](EngineCanvas* canvas, double w, double h) {
    api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFF112233);
  });
  // The drawing fills the whole canvas each time, so whatever stays unchanged was held back by the
  // damage alone.
  const auto repaintAll = [&](std::vector<EngineRect> damage, bool wholeFrame) {
    return paint(1, wholeFrame, [&](EngineCanvas* canvas, double w, double h) {
      api_.damage(canvas, damage.data(), static_cast<int>(damage.size()));
      api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFFAABBCC);
    });
  };
  const PaintedFrame frame = repaintAll({{10, 10, 10, 10}, {50, 60, 20, 5}}, false);
  // Damage is given as position and size but reported as edges: {50, 60, 20, 5} comes back as 50,
  // 60, 70, 65.
  EXPECT_EQ(frame.changed, (std::vector<PixelRect>{{10, 10, 20, 20}, {50, 60, 70, 65}}));
  EXPECT_EQ(pixel(10, 10), 0xAABBCCu);
  EXPECT_EQ(pixel(19, 19), 0xAABBCCu);
  EXPECT_EQ(pixel(69, 64), 0xAABBCCu);
  EXPECT_EQ(pixel(20, 20), 0x112233u);
  EXPECT_EQ(pixel(9, 10), 0x112233u);
  // Exactly 100 + 100 pixels may differ from the first frame, which also rules out a soft edge
  // around the rectangles.
  EXPECT_EQ(countNot(0x112233, 0, 0, width, height), 10 * 10 + 20 * 5);

  // A fresh back buffer has no last frame: it is painted whole.
  const PaintedFrame fresh = repaintAll({{10, 10, 10, 10}}, true);
  EXPECT_EQ(fresh.changed, (std::vector<PixelRect>{{0, 0, width, height}}));
  EXPECT_EQ(countNot(0xAABBCC, 0, 0, width, height), 0);
}

// Text at any scale and place, which a damaged rectangle of the view must
// repaint exactly as a whole frame paints it.
TEST_F(Direct2DRendererTest, ADamagedRectangleRepaintsTextAsTheWholeFrame) {
  // Covers pixels 60..119 by 40..79 at ratio 1, the same range that the comparison below walks.
  // The text starts inside it.
  const EngineRect area{60, 40, 60, 40};
  for (double scale : {1.0, 0.913, 1.5}) {
    for (int step = 0; step < 12; ++step) {
      const auto draw = [&](EngineCanvas* canvas, double w, double h, EngineColor color) {
        api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFFFFFFFF);
        api_.save(canvas);
        // The steps move the text by fractions of a pixel, up to about 1.5 across and 1.07 down,
        // to try many positions between pixels.
        api_.translate(canvas, 62 + step * 0.137, 42 + step * 0.0973);
        api_.scale(canvas, scale);
        const EngineTextSpec spec{"5 Esc", nullptr, 11, 400, 0, 0, -1, 0, 0, {}};
        api_.text(canvas, &spec, 0, 0, color);
        api_.restore(canvas);
      };
      paint(1, true,
            [&](EngineCanvas* canvas, double w, double h) { draw(canvas, w, h, 0xFF000000); });
      std::vector<uint32_t> whole(pixels_, pixels_ + width * height);
      // Blue text replaces the black one before the damaged repaint. Without this frame, a repaint
      // that did nothing would pass.
      paint(1, true,
            [&](EngineCanvas* canvas, double w, double h) { draw(canvas, w, h, 0xFF0000FF); });
      paint(1, false, [&](EngineCanvas* canvas, double w, double h) {
        api_.damage(canvas, &area, 1);
        draw(canvas, w, h, 0xFF000000);
      });
      int differing = 0;
      for (int y = 40; y < 80; ++y) {
        for (int x = 60; x < 120; ++x) differing += pixels_[y * width + x] != whole[y * width + x];
      }
      EXPECT_EQ(differing, 0) << "scale " << scale << ", step " << step;
    }
  }
}

// Text keeps its colour wherever it is drawn again, and the lines past a
// limit without an ellipsis stay hidden.
TEST_F(Direct2DRendererTest, TextKeepsItsColourAndHidesLinesPastItsLimit) {
  const EngineTextSpec lines{"MMM MMM MMM", nullptr, 20, 700, 0, 0, 50, 1, 0, {}};
  // Red comes back after blue, so text that kept the colour of an earlier frame would be noticed.
  for (EngineColor color : {0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u}) {
    paint(1, true, [&](EngineCanvas* canvas, double w, double h) {
      api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFFFFFFFF);
      api_.text(canvas, &lines, 10, 10, color);
      // The second copy sits at a fractional position, so the same text is also drawn between
      // pixels.
      api_.text(canvas, &lines, 110.5, 10.25, color);
    });
    for (int left : {10, 110}) {
      EXPECT_GT(countNot(0xFFFFFF, left, 10, left + 50, 38), 20);
      EXPECT_EQ(countNot(0xFFFFFF, left, 40, left + 50, height), 0) << "left " << left;
      int inColour = 0;
      for (int y = 10; y < 38; ++y) {
        // Counts exact matches. Antialiased edges blend with white and do not count, hence the low
        // bar of 10.
        for (int x = left; x < left + 50; ++x) inColour += pixel(x, y) == (color & 0xFFFFFF);
      }
      EXPECT_GT(inColour, 10) << std::hex << color;
    }
  }
}

TEST_F(Direct2DRendererTest, ClipsNestAndRestore) {
  paint(1, true, [&](EngineCanvas* canvas, double w, double h) {
    api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFF000080);
    api_.save(canvas);
    api_.clip(canvas, {{10, 10, 100, 100}, 0});
    api_.save(canvas);
    // The outer clip spans 10..110 both ways, this one 50..150 by 0..60. Together they leave
    // 50..110 by 10..60 for the yellow fill.
    api_.clip(canvas, {{50, 0, 100, 60}, 20});
    api_.fill(canvas, {{0, 0, w, h}, 0}, 0xFFFFFF00);
    api_.restore(canvas);
    api_.restore(canvas);
    // This square lies outside both clips, so it shows up only if both restores took effect.
    api_.fill(canvas, {{150, 100, 10, 10}, 0}, 0xFF00FFFF);
  });
  EXPECT_EQ(pixel(70, 40), 0xFFFF00u);    // inside both
  EXPECT_EQ(pixel(30, 40), 0x000080u);    // outside the inner one
  EXPECT_EQ(pixel(70, 80), 0x000080u);    // below the inner one
  EXPECT_EQ(pixel(155, 105), 0x00FFFFu);  // after restoring: no clip
}

}  // namespace
}  // namespace engine
