/*
 * Checks how little of the whole home screen is repainted when a key changes it. A test sends a
 * key, which draws a frame, and then compares that frame's damage, a list of rectangles, with the
 * boxes of caps and texts on the full canvas. Boxes that changed must lie inside the damage,
 * unchanged ones must not, and the total area is held near the sum of the changed boxes. Damage
 * without a value stands for the whole view, so tests assert that it is there before they walk
 * through it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "frame/src/app/morvek_app.h"
#include "tester/src/di/event_log_shown_controller.h"
#include "tester/src/ui/home_view/lumacet_home.h"
#include "tester/tests/screen_harness.h"

namespace lumacet {
namespace {

using ui::KeyKind;
using ui::Rect;

// The harness is returned as it is constructed, so it is built in place in the caller's variable
// and never copied or moved.
ScreenHarness homeScreen() {
  return ScreenHarness(
      morvek::MorvekApp([](ui::BuildContext&) -> ui::Widget { return LumacetHome(); }),
      {1100, 760});
}

// The home screen as the program shows it, in a window of its default size,
// after a first key.
class HomeRepaintTest : public ::testing::Test {
 protected:
  HomeRepaintTest() {
    // The log's rows move down on every key; they have a test of their own.
    screen.view().scope().controller(eventLogShownProvider).setShown(false);
    // Makes A the last key and the first one tested, so later keys replace a name and code instead
    // of the opening hint.
    screen.key(KeyKind::down, keyboardPage(0x04));
    screen.key(KeyKind::up, keyboardPage(0x04));
    // The header bar deepens while the panel's lower block hides its top.
    screen.view().advance(std::chrono::seconds(1));
    screen.pump();
  }

  // Call only when the last frame has partial damage: after a full repaint the optional is empty
  // and must not be dereferenced.
  const std::vector<Rect>& damage() { return *screen.view().drawn().damage(); }
  // One area must hold the entire box. A box that is only touched, or is split between two areas,
  // does not count.
  bool covered(Rect box) {
    for (const Rect& area : damage()) {
      if (area.contains(box)) return true;
    }
    return false;
  }
  // Areas that overlap are counted twice, so the sum can only err towards too much.
  double damagedArea() {
    double total = 0;
    for (const Rect& area : damage()) total += area.area();
    return total;
  }

  ScreenHarness screen = homeScreen();
};

// The panel's texts that start at or below y, with their boxes, in painting order.
std::vector<std::pair<std::string, Rect>> panelTextsBelow(
    const ui::testing::RecordingCanvas& canvas, double y) {
  const double panelWidth = 340;
  std::vector<std::pair<std::string, Rect>> texts;
  for (const auto* text : canvas.ofKind(ui::testing::OpKind::text)) {
    if (text->rect.x < panelWidth && text->rect.y >= y) texts.emplace_back(text->text, text->rect);
  }
  return texts;
}

// "Press any key" keeps the room of the name and code that replace it.
TEST(HomeFirstKeyTest, MovesNothingBelowTheLastKey) {
  ScreenHarness screen = homeScreen();
  // A copy, because the screen's own canvas takes in the next key's frame.
  const ui::testing::RecordingCanvas before = screen.canvas();
  screen.key(KeyKind::down, keyboardPage(0x04));
  const auto* code = screen.canvas().findText("HID 0x04");
  ASSERT_NE(code, nullptr);
  const auto below = panelTextsBelow(screen.canvas(), code->rect.bottom());
  // Keeps the comparison and the loop below from passing on an empty list.
  ASSERT_GE(below.size(), 4u);
  // Text, box and painting order must all match the frame before the key.
  EXPECT_EQ(panelTextsBelow(before, code->rect.bottom()), below);
  for (const auto& [text, rect] : below) {
    for (const Rect& area : *screen.view().drawn().damage()) {
      EXPECT_FALSE(area.overlaps(rect)) << text;
    }
  }
}

TEST_F(HomeRepaintTest, AKeyRepaintsItsCapAndThePanelLinesThatChanged) {
  struct Step {
    const char* what;
    KeyKind kind;
    uint32_t usage;
    const char* cap;
    std::vector<std::string> changedLines;
  };
  // Only lines whose text changes are listed. The A step leaves out the tested count, since A was
  // already tested by the fixture's first key, and the S up step keeps S as the last key.
  const Step steps[] = {
      {"S down",
       KeyKind::down,
       keyboardPage(0x16),
       "keyS",
       {"Tested: 2 of 104", "Held right now: 1", "S", "HID 0x16"}},
      {"S up", KeyKind::up, keyboardPage(0x16), "keyS", {"Held right now: 0"}},
      {"A down again",
       KeyKind::down,
       keyboardPage(0x04),
       "keyA",
       {"Held right now: 1", "A", "HID 0x04"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Slower than chatter.
    screen.view().advance(std::chrono::milliseconds(100));
    screen.key(step.kind, step.usage);
    ASSERT_TRUE(screen.view().drawn().damage()) << "repainted the whole view";
    const auto caps = screen.capRects();
    ASSERT_FALSE(caps.empty());
    // A held cap glows 10 px, spread 1, beyond its box, scaled with the board.
    const Rect capBox = caps.at(step.cap);
    // The cap's fill is found by its box, and its transform tells how far the board is scaled.
    double scale = 0;
    for (const auto* fill : screen.canvas().ofKind(ui::testing::OpKind::fill)) {
      if (fill->rect == capBox) scale = fill->transform.scale;
    }
    // The glow's 10 px and spread of 1 give 11 px on each side; at a scale of 0.5 that would be
    // 5.5.
    const Rect cap = capBox.inflate(11 * scale);
    EXPECT_TRUE(covered(cap));
    double expected = cap.area();
    for (const std::string& line : step.changedLines) {
      const auto* text = screen.canvas().findText(line);
      ASSERT_NE(text, nullptr) << line;
      EXPECT_TRUE(covered(text->rect)) << line;
      // Allows a quarter of the font size around each text: at size 12, 3 px on each side.
      expected += text->rect.inflate(text->spec.size / 4).area();
    }
    // Neither another cap nor an unchanged line is repainted whole.
    for (const auto& [id, box] : caps) {
      if (id != step.cap) {
        EXPECT_FALSE(covered(box)) << id;
      }
    }
    for (const char* line : {"STATUS", "Max held at once: 1", "LAST KEY", "Reset test"}) {
      EXPECT_FALSE(covered(screen.canvas().findText(line)->rect)) << line;
    }
    // A quarter more than the changed boxes is tolerated, for instance for rounding or merged
    // areas.
    EXPECT_LE(damagedArea(), expected * 1.25);
  }
}

TEST_F(HomeRepaintTest, AKeyThatChangesNothingRepaintsNothing) {
  screen.key(KeyKind::down, keyboardPage(0x16));
  // The press has already drawn its own frame. This one finds nothing new, so its damage is
  // present but empty, unlike the missing damage of a full repaint.
  screen.view().frame();
  EXPECT_EQ(screen.view().drawn().damage(), std::vector<Rect>{});
  EXPECT_TRUE(screen.view().drawn().ops().empty());
}

TEST_F(HomeRepaintTest, WithTheLogAKeyAlsoRepaintsTheLogsRowsButNotTheRestOfThePanel) {
  screen.view().scope().controller(eventLogShownProvider).setShown(true);
  // Draws the log's appearance in a frame of its own, so it does not count towards the key's
  // damage.
  screen.pump();
  screen.key(KeyKind::down, keyboardPage(0x16));
  ASSERT_TRUE(screen.view().drawn().damage()) << "repainted the whole view";
  const auto* header = screen.canvas().findText("EVENT LOG");
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(covered(header->rect));
  for (const char* line : {"STATUS", "Max held at once: 1", "LAST KEY", "Reset test", "DIAGNOSTICS",
                           "Chatter threshold", "Copy report"}) {
    EXPECT_FALSE(covered(screen.canvas().findText(line)->rect)) << line;
  }
  // Above the log only the cap and the lines that changed.
  const auto* capFill = screen.canvas().fillsOf(screen.theme().colors.primary).at(0);
  double expected = capFill->rect.inflate(11 * capFill->transform.scale).area();
  for (const char* line : {"Tested: 2 of 104", "Held right now: 1", "S", "HID 0x16"}) {
    const auto* text = screen.canvas().findText(line);
    ASSERT_NE(text, nullptr) << line;
    expected += text->rect.inflate(text->spec.size / 4).area();
  }
  double aboveLog = 0;
  for (const Rect& area : damage()) {
    // Clips each area to the window above the log's header, so the rows' repaint does not weigh on
    // the limit.
    aboveLog += area.intersect(Rect{0, 0, 1100, header->rect.y}).area();
  }
  EXPECT_LE(aboveLog, expected * 1.25);
}

TEST_F(HomeRepaintTest, ANewWindowSizeRepaintsEverything) {
  screen.view().resize({900, 700});
  screen.pump();
  // No damage value at all means the whole view was painted.
  EXPECT_FALSE(screen.view().drawn().damage());
  EXPECT_EQ(screen.capRects().size(), 104u);
}

}  // namespace
}  // namespace lumacet
