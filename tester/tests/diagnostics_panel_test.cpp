/*
 * Shows the control panel alone, at its fixed width inside an overlay that gives its menus a
 * place, and checks the diagnostics block by the texts and colours drawn. Taps go to the middle of
 * a text found on the canvas, and results are read from the canvas, the providers or the
 * clipboard.
 */
#include <gtest/gtest.h>

#include <string>

#include "tester/src/di/chatter_threshold_controller.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/event_log_shown_controller.h"
#include "tester/src/ui/home_view/control_panel.h"
#include "tester/tests/screen_harness.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/widgets/overlay.h"

namespace lumacet {
namespace {

// The panel tall enough to show all it holds, with room for its menus.
class DiagnosticsPanelTest : public ::testing::Test {
 protected:
  ScreenHarness screen{ui::Overlay(ui::SizedBox({.width = 340}, ControlPanel())), {340, 1000}};

  const ui::testing::PaintOp* text(const std::string& content) const {
    return screen.canvas().findText(content);
  }
  void tap(const std::string& content) {
    const auto* op = text(content);
    // A failed assertion leaves tap alone; the calling test runs on with nothing tapped.
    ASSERT_NE(op, nullptr) << content;
    screen.view().tap(op->rect.center());
    screen.pump();
  }
  cells::Scope& scope() { return screen.view().scope(); }
  const ui::ColorScheme& colors() const { return screen.theme().colors; }
};

TEST_F(DiagnosticsPanelTest, TheChatterLineTurnsToTheErrorColourOnceAKeyChatters) {
  for (const char* shown : {"DIAGNOSTICS", "No chatter", "Chatter threshold", "30 ms",
                            "Show event log", "Copy report", "Save report\u2026"}) {
    EXPECT_NE(text(shown), nullptr) << shown;
  }
  EXPECT_EQ(text("No chatter")->color, ui::Color(screen.theme().text.bodyMedium.color));
  // The diagnostics as the board tells them: A down again 5 ms after its release.
  DiagnosticsController& diagnostics = scope().controller(diagnosticsProvider);
  diagnostics.keyDown("keyA", 0x04, 0);
  diagnostics.keyUp("keyA", 40);
  diagnostics.keyDown("keyA", 0x04, 45);
  // The controller was called directly, not through a key event, so the changed line is looked for
  // only after a pump.
  screen.pump();
  const auto* line = text("Keys with chatter: 1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->color, ui::Color(colors().error));
  EXPECT_EQ(line->spec.weight, 700);

  screen.controller().reset();
  screen.pump();
  EXPECT_NE(text("No chatter"), nullptr);
}

TEST_F(DiagnosticsPanelTest, TheThresholdMenuAndTheLogSwitchSetTheirCells) {
  // The current threshold's text is what opens the menu. 30 ms is missing from the list below
  // because that text was there before the menu opened.
  tap("30 ms");
  for (const char* entry : {"10 ms", "20 ms", "50 ms", "80 ms"}) {
    EXPECT_NE(text(entry), nullptr) << entry;
  }
  tap("50 ms");
  EXPECT_EQ(scope().read(chatterThresholdProvider), 50);
  EXPECT_NE(text("50 ms"), nullptr);
  // With no 30 ms left anywhere, the menu has closed and its button has taken the new value.
  EXPECT_EQ(text("30 ms"), nullptr);

  ASSERT_TRUE(scope().read(eventLogShownProvider));
  // The switch is the only thing in the primary colour here, so having no such fill later means it
  // is off.
  ASSERT_EQ(screen.canvas().fillsOf(colors().primary).size(), 1u) << "the switch's track, on";
  tap("Show event log");
  EXPECT_FALSE(scope().read(eventLogShownProvider));
  EXPECT_TRUE(screen.canvas().fillsOf(colors().primary).empty());
}

TEST_F(DiagnosticsPanelTest, CopyReportPutsTheReportOnTheClipboardAndSaysSo) {
  EXPECT_EQ(text("Report copied to the clipboard"), nullptr);
  tap("Copy report");
  EXPECT_NE(screen.view().clipboardText().find("104"), std::string::npos)
      << screen.view().clipboardText();
  const auto* done = text("Report copied to the clipboard");
  ASSERT_NE(done, nullptr);
  // The confirmation must lie below the save button's text, not over it.
  EXPECT_GT(done->rect.y, text("Save report\u2026")->rect.bottom());
}

}  // namespace
}  // namespace lumacet
