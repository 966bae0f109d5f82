#include "toolkit/painting/display_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/painting/canvas.h"
#include "toolkit/testing/recording_canvas.h"
#include "toolkit/testing/test_text_measurer.h"

namespace ui {
namespace {

using testing::RecordingCanvas;

constexpr Color red = 0xFFFF0000, blue = 0xFF0000FF;

std::unique_ptr<DisplayList> newList() {
  return std::make_unique<DisplayList>(
      [](const EngineTextSpec& spec) {
        EngineTextMetrics metrics{};
        testing::measureTestText(spec, metrics);
        return metrics;
      },
      Size{400, 300}, 1);
}

// A part painted under its own clip, as an element paints its children.
void part(Canvas& c) {
  c.save();
  c.translate({5, 6});
  c.clip({0, 0, 80, 40}, 4);
  c.fill({1, 2, 30, 20}, 3, blue);
  c.text({"label", TextStyle{.size = 12}, {}, -1}, {4, 4});
  c.restore();
  c.fill({0, 50, 10, 10}, 0, red);
}

// What a list replays, as the engine would get it.
std::vector<testing::PaintOp> replayed(const DisplayList& list) {
  RecordingCanvas canvas;
  list.replay(RecordingCanvas::api(), canvas.handle());
  return canvas.ops();
}

bool sameOps(const std::vector<testing::PaintOp>& a, const std::vector<testing::PaintOp>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.kind == y.kind && x.rect == y.rect && x.color == y.color && x.text == y.text &&
           x.clip == y.clip && x.transform.scale == y.transform.scale &&
           x.transform.translation == y.transform.translation;
  });
}

// The previous frame: the part under an outer clip, both after a clip of
// their own.
struct Frames {
  Frames() {
    Canvas c(*previous, nullptr);
    c.save();
    c.clip({0, 0, 20, 20});
    c.restore();
    c.clip({0, 0, 300, 200});
    c.translate({10, 10});
    span = previous->begin();
    part(c);
    previous->end(span);
  }
  std::unique_ptr<DisplayList> previous = newList();
  DisplayList::Span span;
};

TEST(DisplayList, ARepeatedSpanRecordsWhatPaintingItAgainWould) {
  Frames frames;
  // This frame has no clip before the part: every clip index moves.
  auto repeated = newList(), painted = newList();
  for (DisplayList* list : {repeated.get(), painted.get()}) {
    Canvas c(*list, frames.previous.get());
    c.clip({0, 0, 300, 200});
    c.translate({10, 10});
    if (list == painted.get()) {
      part(c);
    } else {
      ASSERT_TRUE(list->repeat(*frames.previous, frames.span));
    }
    c.fill({0, 0, 5, 5}, 0, blue);
  }
  ASSERT_EQ(repeated->drawings().size(), painted->drawings().size());
  for (size_t i = 0; i < painted->drawings().size(); ++i) {
    EXPECT_TRUE(repeated->same(i, *painted, i)) << i;
    EXPECT_EQ(repeated->bounds(i), painted->bounds(i)) << i;
  }
  EXPECT_TRUE(sameOps(replayed(*repeated), replayed(*painted)));
  EXPECT_EQ(repeated->repeatedFrom(0), 0);
  EXPECT_EQ(repeated->repeatedFrom(2), 2);
  EXPECT_EQ(repeated->repeatedFrom(3), -1);
  // The span now tells where the part lies in this list, to repeat it again.
  auto next = newList();
  Canvas c(*next, repeated.get());
  c.clip({0, 0, 300, 200});
  c.translate({10, 10});
  ASSERT_TRUE(next->repeat(*repeated, frames.span));
  EXPECT_EQ(next->drawings().size(), 3u);
}

TEST(DisplayList, ASpanIsNotRepeatedWherePaintingItWouldDrawDifferently) {
  const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> places = {
      {"moved",
       [](Canvas& c) {
         c.clip({0, 0, 300, 200}), c.translate({10, 11});
       }},
      {"under another clip",
       [](Canvas& c) {
         c.clip({0, 0, 300, 199}), c.translate({10, 10});
       }},
      {"scaled",
       [](Canvas& c) {
         c.clip({0, 0, 300, 200});
         c.translate({10, 10});
         c.scale(2);
       }},
  };
  for (const auto& [what, place] : places) {
    SCOPED_TRACE(what);
    Frames frames;
    auto list = newList();
    Canvas c(*list, frames.previous.get());
    place(c);
    const DisplayList::Span before = frames.span;
    EXPECT_FALSE(list->repeat(*frames.previous, frames.span));
    EXPECT_TRUE(list->drawings().empty());
    EXPECT_EQ(frames.span.steps, before.steps);
  }
  // Nor from a list that did not record it.
  Frames frames;
  auto other = newList(), list = newList();
  EXPECT_FALSE(list->repeat(*other, frames.span));
}

}  // namespace
}  // namespace ui
