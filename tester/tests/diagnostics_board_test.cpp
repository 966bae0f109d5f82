#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "frame/src/app/locale.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/event_log_shown_controller.h"
#include "tester/src/ui/home_view/board_area.h"
#include "tester/src/ui/home_view/event_log_view.h"
#include "tester/tests/screen_harness.h"
#include "toolkit/async/task_queue.h"
#include "toolkit/material/widgets/tooltip.h"
#include "toolkit/widgets/overlay.h"

namespace lumacet {
namespace {

using namespace std::chrono_literals;
using ui::KeyKind;
using ui::testing::OpKind;
using ui::testing::PaintOp;

constexpr uint32_t keyA = keyboardPage(0x04);
constexpr uint32_t keyS = keyboardPage(0x16);

// The board area beside the panel in a 1100 x 760 window, with the log.
class DiagnosticsBoardTest : public ::testing::Test {
 protected:
  DiagnosticsBoardTest() { uiThread.installAsUiThread(); }
  ~DiagnosticsBoardTest() override { ui::setUiTaskPoster(nullptr); }

  // The log shows new events once the keys pause.
  bool logCaughtUp() {
    const bool shown = uiThread.runUntil([&] { return screen.view().frameRequested(); }, 2s);
    screen.pump();
    return shown;
  }
  // Down, up after hold, down again after gap: times in milliseconds.
  void press(uint32_t key, std::chrono::milliseconds hold, std::chrono::milliseconds gap) {
    screen.key(KeyKind::down, key);
    screen.view().advance(hold);
    screen.key(KeyKind::up, key);
    screen.view().advance(gap);
  }
  const ui::ColorScheme& colors() const { return screen.theme().colors; }
  ui::Offset middleOf(const std::string& id) { return screen.capRects().at(id).center(); }
  // The texts of the chatter badges: small, in the on-error colour.
  std::vector<std::string> badgeCounts() const {
    std::vector<std::string> texts;
    for (const PaintOp* op : screen.canvas().ofKind(OpKind::text)) {
      if (op->color == ui::Color(colors().onError) && op->spec.size == 9) {
        texts.push_back(op->text);
      }
    }
    return texts;
  }

  ui::TaskQueue uiThread;
  ScreenHarness screen{ui::Overlay(BoardArea()), {759, 674}};
};

TEST_F(DiagnosticsBoardTest, AChatteredCapTakesTheErrorLookWithItsCountAndHeldStillWins) {
  // A goes down 5 and then 8 ms after its releases: two chatters.
  press(keyA, 40ms, 5ms);
  press(keyA, 40ms, 8ms);
  screen.key(KeyKind::down, keyA);
  const auto& canvas = screen.canvas();
  ASSERT_EQ(canvas.fillsOf(colors().primary).size(), 1u) << "held wins over chatter";
  ASSERT_EQ(badgeCounts(), std::vector<std::string>{"2"});

  screen.view().advance(40ms);
  screen.key(KeyKind::up, keyA);
  // S goes down again only after 200 ms: no chatter.
  press(keyS, 40ms, 200ms);
  press(keyS, 40ms, 0ms);
  const ui::Rect capA = screen.capRects().at("keyA");
  ASSERT_EQ(canvas.fillsOf(colors().errorContainer).size(), 1u);
  EXPECT_EQ(canvas.fillsOf(colors().errorContainer)[0]->rect, capA);
  EXPECT_EQ(canvas.findText("A")->color, colors().onErrorContainer);
  EXPECT_EQ(canvas.fillsOf(screen.theme().success.colorContainer).size(), 1u) << "S only tested";
  ASSERT_EQ(badgeCounts(), std::vector<std::string>{"2"});
  // The badge: the count on the error colour over the cap's upper right corner.
  const auto badges = canvas.fillsOf(colors().error);
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_GT(badges[0]->rect.right(), capA.right());
  EXPECT_LT(badges[0]->rect.y, capA.y);
  EXPECT_TRUE(capA.contains(badges[0]->rect.center()));
}

TEST_F(DiagnosticsBoardTest, ASecondaryClickOrALongPressMarksAndUnmarksAKeyInAnyLook) {
  press(keyS, 30ms, 100ms);
  const auto faultyOutlines = [&] {
    std::vector<const PaintOp*> strokes;
    for (const PaintOp* stroke : screen.canvas().ofKind(OpKind::stroke)) {
      if (stroke->color == ui::Color(colors().error)) strokes.push_back(stroke);
    }
    return strokes;
  };
  for (const char* id : {"keyD", "keyS"}) {
    SCOPED_TRACE(id);
    const ui::Offset at = middleOf(id);
    screen.view().pointer(ENGINE_POINTER_MOVE, at);
    screen.view().pointer(ENGINE_POINTER_DOWN, at, ENGINE_BUTTON_SECONDARY);
    screen.view().pointer(ENGINE_POINTER_UP, at, ENGINE_BUTTON_SECONDARY);
    screen.pump();
    EXPECT_TRUE(screen.view().scope().read(diagnosticsProvider)->faulty->contains(id));
    const auto outlines = faultyOutlines();
    ASSERT_EQ(outlines.size(), 1u);
    const ui::Rect cap = screen.capRects().at(id);
    EXPECT_NEAR(outlines[0]->rect.center().x, cap.center().x, 0.01);
    EXPECT_NEAR(outlines[0]->rect.center().y, cap.center().y, 0.01);
    EXPECT_GT(outlines[0]->strokeWidth, 2) << "thicker than any other outline";

    screen.view().pointer(ENGINE_POINTER_DOWN, at, ENGINE_BUTTON_SECONDARY);
    screen.view().pointer(ENGINE_POINTER_UP, at, ENGINE_BUTTON_SECONDARY);
    screen.pump();
    EXPECT_TRUE(faultyOutlines().empty());
  }
}

TEST_F(DiagnosticsBoardTest, ACapsTooltipTellsTheKeysFiguresAndFollowsThem) {
  press(keyA, 40ms, 5ms);
  press(keyA, 60ms, 300ms);
  screen.view().pointer(ENGINE_POINTER_MOVE, middleOf("keyA"));
  screen.pump();
  screen.view().advance(ui::Tooltip::waitDuration);
  screen.pump();
  std::vector<std::string> expected = {"A",
                                       "HID 0x04",
                                       "Presses: 2",
                                       "Last hold: 60 ms",
                                       "Shortest hold: 40 ms",
                                       "Shortest gap: 5 ms",
                                       "Chatter: 1",
                                       "Right-click or long-press to mark the key as faulty"};
  // What is drawn over the bubble, which lies over the caps below A.
  std::vector<std::string> shown;
  bool overBubble = false;
  for (const PaintOp& op : screen.canvas().ops()) {
    overBubble =
        overBubble || (op.kind == OpKind::fill && op.color == ui::Color(colors().inverseSurface));
    if (overBubble && op.kind == OpKind::text) shown.push_back(op.text);
  }
  EXPECT_EQ(shown, expected);

  // A press while it is shown is counted in it at once.
  press(keyA, 20ms, 0ms);
  EXPECT_NE(screen.canvas().findText("Presses: 3"), nullptr);
  EXPECT_NE(screen.canvas().findText("Shortest hold: 20 ms"), nullptr);
}

TEST_F(DiagnosticsBoardTest, TheLogUnderTheBoardShowsTheNewestEventFirst) {
  press(keyA, 40ms, 5ms);
  press(keyA, 40ms, 0ms);
  // Rows move only once the keys pause, so a key's own frame paints no row.
  EXPECT_EQ(screen.canvas().findText("0.085"), nullptr);
  for (const PaintOp* op : screen.view().drawn().ofKind(OpKind::text)) EXPECT_NE(op->text, "0x04");
  ASSERT_TRUE(logCaughtUp());
  const PaintOp* header = screen.canvas().findText("EVENT LOG");
  ASSERT_NE(header, nullptr);
  double frameBottom = 0;
  for (const PaintOp* fill : screen.canvas().fillsOf(colors().surfaceContainerLow)) {
    frameBottom = std::max(frameBottom, fill->rect.bottom());
  }
  EXPECT_GT(header->rect.y, frameBottom) << "the log lies under the board";
  // Row by row, top to bottom.
  const std::vector<std::vector<std::string>> expected = {
      {"0.085", "A", "0x04", "up", "held 40 ms"},
      {"0.045", "A", "0x04", "down", "gap 5 ms", "chatter"},
      {"0.040", "A", "0x04", "up", "held 40 ms"},
      {"0.000", "A", "0x04", "down", ""},
  };
  const PaintOp* first = screen.canvas().findText("0.085");
  ASSERT_NE(first, nullptr);
  for (size_t row = 0; row < expected.size(); ++row) {
    const double y = first->rect.y + row * 20;
    std::vector<std::string> texts;
    for (const PaintOp* op : screen.canvas().ofKind(OpKind::text)) {
      if (op->rect.y == y && op->rect.y > header->rect.bottom()) texts.push_back(op->text);
    }
    EXPECT_EQ(texts, expected[row]) << "row " << row;
  }
  EXPECT_EQ(screen.canvas().findText("chatter")->color, ui::Color(colors().error));
}

// Keys that never pause: once events have waited the longest delay, the
// next key's frame still paints only what the key changed, and the rows
// follow in the frame right after it.
TEST_F(DiagnosticsBoardTest, EventsThatWaitedLongestFollowInTheFrameAfterTheKeys) {
  press(keyA, 40ms, 100ms);
  ASSERT_TRUE(logCaughtUp());
  press(keyS, 40ms, 0ms);
  screen.view().advance(EventLogView::longestDelay);
  screen.key(KeyKind::down, keyA);
  for (const PaintOp* op : screen.view().drawn().ofKind(OpKind::text)) EXPECT_NE(op->text, "0x16");
  EXPECT_EQ(screen.canvas().findText("0x16"), nullptr);
  uiThread.runPending();
  ASSERT_TRUE(screen.view().frameRequested());
  screen.pump();
  EXPECT_NE(screen.canvas().findText("0x16"), nullptr);
}

// A key adds events that wait to be shown and keeps the rows as they were
// built; a new language reaches them at once all the same.
TEST_F(DiagnosticsBoardTest, TheLogsRowsTakeANewLanguageWhileNewEventsWait) {
  press(keyA, 40ms, 100ms);
  ASSERT_TRUE(logCaughtUp());
  screen.key(KeyKind::down, keyS);
  EXPECT_NE(screen.canvas().findText("up"), nullptr);
  screen.view().scope().controller(morvek::morvekLocaleProvider).set(morvek::MorvekLocale::ru);
  screen.pump();
  EXPECT_EQ(screen.canvas().findText("up"), nullptr);
  EXPECT_NE(screen.canvas().findText("отпущена"), nullptr);
  EXPECT_EQ(screen.canvas().findText("0x16"), nullptr) << "the S key's event still waits";
  ASSERT_TRUE(logCaughtUp());
  EXPECT_NE(screen.canvas().findText("0x16"), nullptr);
}

TEST_F(DiagnosticsBoardTest, TheLogBuildsOnlyTheRowsInViewAndGoesWithTheSettingAndTheReset) {
  for (int i = 0; i < 1000; ++i) press(keyS, 1ms, 1ms);
  ASSERT_TRUE(logCaughtUp());
  const PaintOp* header = screen.canvas().findText("EVENT LOG");
  ASSERT_NE(header, nullptr);
  int rows = 0;
  for (const PaintOp* op : screen.canvas().ofKind(OpKind::text)) rows += op->text == "0x16";
  EXPECT_GT(rows, 5);
  EXPECT_LE(rows, (674 - header->rect.bottom()) / 20 + 1);

  screen.view().scope().controller(eventLogShownProvider).setShown(false);
  screen.pump();
  EXPECT_EQ(screen.canvas().findText("EVENT LOG"), nullptr);
  EXPECT_EQ(screen.canvas().findText("0x16"), nullptr);

  screen.view().scope().controller(eventLogShownProvider).setShown(true);
  screen.controller().reset();
  screen.pump();
  EXPECT_EQ(screen.canvas().findText("0x16"), nullptr);
  EXPECT_NE(screen.canvas().findText("Key events appear here as you press keys"), nullptr);
}

}  // namespace
}  // namespace lumacet
