/*
 * Checks which areas of the view must be painted again between two frames. Each case paints a
 * before and an after picture into display lists of the same size and pixel ratio, and frameDamage
 * compares the two into rectangles in logical units. A second test covers mergeAreas, which joins
 * rectangles and limits their number while each input stays covered. The expected numbers follow
 * from the shapes, the clips and the test text measurer.
 */
#include "toolkit/painting/frame_damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/testing/test_text_measurer.h"

namespace ui {
namespace {

using Paint = std::function<void(Canvas&)>;

// Paints into a new list for a 400 by 300 view. Text goes through the test measurer, so its boxes
// do not depend on installed fonts.
std::unique_ptr<DisplayList> record(const Paint& paint, double devicePixelRatio) {
  auto list = std::make_unique<DisplayList>(
      [](const EngineTextSpec& spec) {
        EngineTextMetrics metrics{};
        testing::measureTestText(spec, metrics);
        return metrics;
      },
      Size{400, 300}, devicePixelRatio);
  Canvas canvas(DisplayList::api(), list->handle());
  paint(canvas);
  return list;
}

// The cases that align text pass a maxWidth, which is the width the line is aligned in.
TextRun run(std::string text, double size, double maxWidth = -1,
            TextAlign align = TextAlign::start) {
  return {std::move(text), TextStyle{.size = size}, {.align = align}, maxWidth};
}

constexpr Color red = 0xFFFF0000, blue = 0xFF0000FF, halfBlack = 0x80000000;

TEST(FrameDamage, DamagesTheBoundsOfWhatChangedOnWholeDevicePixels) {
  struct Case {
    const char* what;
    Paint before, after;
    // The order counts, as results are compared by index: where something moved, its new place
    // comes before its old one.
    std::vector<Rect> damage;
    // Comes last so that a case can leave it out and get 1.
    double devicePixelRatio = 1;
  };
  const Case cases[] = {
      {"nothing changed",
       [](Canvas& c) {
         c.fill({10, 10, 20, 20}, 4, red);
       },
       [](Canvas& c) {
         c.fill({10, 10, 20, 20}, 4, red);
       },
       {}},
      {"a fill moved from -0 to +0, which are the same place",
       [](Canvas& c) {
         // The two zeros compare equal but differ in their bits, so a bytewise comparison would
         // report damage here.
         c.fill({-0.0, 10, 20, 20}, 4, red);
       },
       [](Canvas& c) {
         c.fill({0.0, 10, 20, 20}, 4, red);
       },
       {}},
      {"one fill of two changes colour",
       [](Canvas& c) {
         c.fill({0, 0, 40, 40}, 0, red);
         c.fill({100, 0, 40, 40}, 0, red);
       },
       [](Canvas& c) {
         c.fill({0, 0, 40, 40}, 0, red);
         c.fill({100, 0, 40, 40}, 0, blue);
       },
       {{100, 0, 40, 40}}},
      {"a fill moves far: where it was and where it is",
       [](Canvas& c) {
         c.fill({0, 0, 10, 10}, 0, red);
       },
       [](Canvas& c) {
         c.fill({200, 200, 10, 10}, 0, red);
       },
       {{200, 200, 10, 10}, {0, 0, 10, 10}}},
      {"fractional edges round out to device pixels",
       [](Canvas& c) {
         // At 1.5 pixels per unit the edges 10.2 and 30.2 lie at 15.3 and 45.3. They round out to
         // 15 and 46, which is 10 and 46 / 1.5 in logical units.
         c.fill({10.2, 10.2, 20, 20}, 0, red);
       },
       [](Canvas& c) {
         c.fill({10.2, 10.2, 20, 20}, 0, blue);
       },
       {{10, 10, 46 / 1.5 - 10, 46 / 1.5 - 10}},
       1.5},
      {"a stroke reaches half its width outside its path",
       [](Canvas& c) {
         // Half of the width 4 is 2 on each side: the box starts at 8 and is 20 + 4 = 24 wide.
         c.stroke({10, 10, 20, 20}, 0, 4, red);
       },
       [](Canvas& c) {
         c.stroke({10, 10, 20, 20}, 0, 4, blue);
       },
       {{8, 8, 24, 24}}},
      {"a glow reaches its spread, blur and three device pixels",
       [](Canvas& c) {
         c.fill({50, 50, 20, 20}, 4, red);
       },
       [](Canvas& c) {
         // The reach is 10 + 1 + 3 = 14, so the box starts at 50 - 14 = 36 and is 20 + 28 = 48
         // wide. The fill is in both frames and adds nothing.
         c.glow({50, 50, 20, 20}, 4, halfBlack, 10, 1);
         c.fill({50, 50, 20, 20}, 4, red);
       },
       {{36, 36, 48, 48}}},
      {"a text changes within its measured box and a quarter of its size",
       [](Canvas& c) {
         // The measured box is 20 by 25, half the size per letter and 1.25 sizes per line. A
         // quarter of 20 adds 5 on each side: 30 by 35 from (5, 5).
         c.text(run("Ab", 20), {10, 10});
       },
       [](Canvas& c) {
         c.text(run("Ac", 20), {10, 10});
       },
       {{5, 5, 30, 35}}},
      {"a centred text sits in the middle of its wrap width",
       [](Canvas& c) {
         // The line is 15 wide, so it starts at 50 + (100 - 15) / 2 = 92.5. With 2.5 more on each
         // side it spans 90 to 110, and vertically 47.5 to 65, which rounds out to 47 to 65.
         c.text(run("Abc", 10, 100, TextAlign::center), {50, 50});
       },
       [](Canvas& c) {
         c.text(run("Abd", 10, 100, TextAlign::center), {50, 50});
       },
       {{90, 47, 20, 18}}},
      {"an end-aligned line too long for its width sticks out at the start",
       [](Canvas& c) {
         // The line is 20 wide in a width of 10 and ends at 60, so it starts at 40, left of its
         // origin. With 2.5 on each side, 37.5 to 62.5 rounds out to 37 to 63.
         c.text(run("Abcd", 10, 10, TextAlign::end), {50, 50});
       },
       [](Canvas& c) {
         c.text(run("Abce", 10, 10, TextAlign::end), {50, 50});
       },
       {{37, 47, 26, 18}}},
      {"a clip bounds what it clips",
       [](Canvas& c) {
         c.save();
         c.clip({0, 0, 10, 10}, 5);
         c.fill({0, 0, 50, 50}, 0, red);
         c.restore();
       },
       [](Canvas& c) {
         c.save();
         c.clip({0, 0, 10, 10}, 5);
         c.fill({0, 0, 50, 50}, 0, blue);
         c.restore();
       },
       {{0, 0, 10, 10}}},
      {"a clip that grows damages what it clips",
       [](Canvas& c) {
         c.save();
         c.clip({0, 0, 10, 10});
         c.fill({0, 0, 50, 50}, 0, red);
         c.restore();
       },
       [](Canvas& c) {
         c.save();
         // The fill is the same call in both frames, so the clip has to take part in the
         // comparison. The old 10 by 10 area lies inside the new one, which leaves one box.
         c.clip({0, 0, 20, 20});
         c.fill({0, 0, 50, 50}, 0, red);
         c.restore();
       },
       {{0, 0, 20, 20}}},
      {"the same call under a new transform moves",
       [](Canvas& c) {
         c.save();
         c.translate({100, 100});
         c.scale(2);
         c.fill({0, 0, 10, 10}, 0, red);
         c.restore();
       },
       [](Canvas& c) {
         c.save();
         // Scaled by 2, the fill covers 20 by 20 from the translated origin. The old and new
         // places are 30 apart, too far to be joined.
         c.translate({100, 150});
         c.scale(2);
         c.fill({0, 0, 10, 10}, 0, red);
         c.restore();
       },
       {{100, 150, 20, 20}, {100, 100, 20, 20}}},
      {"overlapping fills that swap order damage their overlap",
       [](Canvas& c) {
         c.fill({0, 0, 20, 20}, 0, red);
         c.fill({10, 10, 20, 20}, 0, blue);
       },
       [](Canvas& c) {
         // The calls are the same and just their order differs, yet the pixels from 10 to 20
         // change colour. The expected box is the whole of one fill, which contains that overlap.
         c.fill({10, 10, 20, 20}, 0, blue);
         c.fill({0, 0, 20, 20}, 0, red);
       },
       {{0, 0, 20, 20}}},
      {"one of two equal see-through fills goes",
       [](Canvas& c) {
         c.fill({0, 0, 20, 20}, 0, halfBlack);
         c.fill({0, 0, 20, 20}, 0, halfBlack);
         c.fill({100, 100, 20, 20}, 0, red);
       },
       [](Canvas& c) {
         // Two layers of half black are darker than one, so equal calls must be matched one to
         // one; finding an equal call somewhere in the other frame is not enough.
         c.fill({0, 0, 20, 20}, 0, halfBlack);
         c.fill({100, 100, 20, 20}, 0, red);
       },
       {{0, 0, 20, 20}}},
      {"nothing outside the view",
       [](Canvas& c) {
         c.fill({-100, -100, 50, 50}, 0, red);
       },
       [](Canvas& c) {
         // The fill ends at -50, so nothing is left once it is cut to the view, and an empty box
         // is not reported.
         c.fill({-100, -100, 50, 50}, 0, blue);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = record(c.before, c.devicePixelRatio);
    const auto after = record(c.after, c.devicePixelRatio);
    const std::vector<Rect> damage = frameDamage(*before, *after);
    // Stops on a different count, since the loop indexes both vectors.
    ASSERT_EQ(damage.size(), c.damage.size());
    for (size_t i = 0; i < damage.size(); ++i) {
      // The tolerance allows for rounding in values such as 46 / 1.5.
      EXPECT_NEAR(damage[i].x, c.damage[i].x, 1e-9);
      EXPECT_NEAR(damage[i].y, c.damage[i].y, 1e-9);
      EXPECT_NEAR(damage[i].width, c.damage[i].width, 1e-9);
      EXPECT_NEAR(damage[i].height, c.damage[i].height, 1e-9);
    }
  }
}

TEST(FrameDamage, MergesNearbyBoxesAndKeepsFewWithoutLosingAny) {
  struct Case {
    const char* what;
    std::vector<Rect> areas;
    size_t count;
  };
  std::vector<Rect> scattered;
  // Twelve boxes 50 apart in x, on three rows 80 apart: more than the limit of 8, so some must be
  // joined.
  for (int i = 0; i < 12; ++i) scattered.push_back({i * 50.0, (i % 3) * 80.0, 10, 10});
  std::vector<Rect> crowd;
  // A grid of eight columns and five rows; the integer division i / 8 gives the row.
  for (int i = 0; i < 40; ++i) crowd.push_back({(i % 8) * 50.0, (i / 8) * 80.0, 10, 10});
  // The two lines lie 4 apart, from 20 to 24, and are joined. Over the limit the outcome depends
  // on the number: 12 boxes come down to 8, while 40 collapse into one.
  const Case cases[] = {
      {"lines just apart join", {{0, 0, 100, 20}, {0, 24, 100, 20}}, 1},
      {"a box inside another joins", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 1},
      {"far boxes stay apart", {{0, 0, 10, 10}, {300, 200, 10, 10}}, 2},
      {"empty boxes go", {{0, 0, 0, 10}, {5, 5, 10, 0}}, 0},
      {"many far boxes end up as the most allowed", scattered, 8},
      {"a crowd of far boxes becomes one around them all", crowd, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> merged = mergeAreas(c.areas, 8);
    EXPECT_EQ(merged.size(), c.count);
    for (const Rect& area : c.areas) {
      // Empty areas are dropped by the merge, so there is nothing to cover.
      if (area.isEmpty()) continue;
      bool covered = false;
      // The area must lie whole in one merged box; being covered by several together does not
      // count.
      for (const Rect& m : merged) covered = covered || m.contains(area);
      EXPECT_TRUE(covered) << area.x << "," << area.y;
    }
  }
}

}  // namespace
}  // namespace ui
