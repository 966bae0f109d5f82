#include "tester/src/ui/press_text_samples.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frame/src/app/morvek_app.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "tester/src/ui/home_view/lumacet_home.h"
#include "tester/tests/screen_harness.h"
#include "toolkit/async/ui_thread.h"

namespace lumacet {
namespace {

using ui::KeyKind;
// What lays a text out alike at any width.
using Laid = std::tuple<std::string, std::string, double, int, double, double, int, int, int>;

Laid laid(const std::string& text, const std::string& family, const EngineTextSpec& spec) {
  return {text,
          family,
          spec.size,
          spec.weight,
          spec.letter_spacing,
          spec.line_height,
          spec.max_lines,
          spec.ellipsis,
          static_cast<int>(spec.align)};
}

std::set<Laid> drawnTexts(const ScreenHarness& screen) {
  std::set<Laid> texts;
  for (const auto* op : screen.canvas().ofKind(ui::testing::OpKind::text)) {
    texts.insert(laid(op->text, op->family, op->spec));
  }
  return texts;
}

// Whatever a key's first press draws was laid out before it: drawn by an
// earlier frame or measured ahead among the samples. Only the event log's
// times are new with every event.
TEST(PressTextSamplesTest, AFirstPressDrawsNoTextThatWasNotLaidOutBefore) {
  // The UI thread's tasks, run when the test says: the event log's rows
  // wait for one.
  std::vector<ui::UiTask> posted;
  ui::setUiTaskPoster(
      [&posted](std::chrono::milliseconds, ui::UiTask task) { posted.push_back(std::move(task)); });
  ScreenHarness screen(
      morvek::MorvekApp([](ui::BuildContext&) -> ui::Widget { return LumacetHome(); }),
      {1100, 760});
  const AppStrings& strings = *screen.view().scope().read(appStringsProvider);
  std::set<Laid> before = drawnTexts(screen);
  for (const ui::TextRun& run : pressTextSamples(screen.theme(), defaultLayout(), strings)) {
    before.insert(laid(run.text, run.style.family, run.spec()));
  }
  const std::regex time("[0-9]+\\.[0-9]{3}");
  const std::string hold(strings.logHoldBefore), gap(strings.logGapBefore);
  // A letter, a symbol cap, the blank space bar and a keypad key; one held
  // through the next.
  for (const uint32_t usage : {0x04, 0x2A, 0x2C, 0x59}) {
    for (const KeyKind kind : {KeyKind::down, KeyKind::up}) {
      SCOPED_TRACE(std::to_string(usage) + (kind == KeyKind::down ? " down" : " up"));
      screen.key(kind, keyboardPage(usage));
      std::set<Laid> drawn = drawnTexts(screen);
      for (std::vector<ui::UiTask> due; !posted.empty();) {
        due.swap(posted);
        for (ui::UiTask& task : due) task();
        due.clear();
      }
      screen.pump();
      drawn.merge(drawnTexts(screen));
      for (const Laid& text : drawn) {
        const std::string& shown = std::get<0>(text);
        if (std::regex_match(shown, time) || shown.starts_with(hold) || shown.starts_with(gap)) {
          continue;
        }
        EXPECT_TRUE(before.contains(text)) << shown << " " << std::get<1>(text) << " "
                                           << std::get<2>(text) << " " << std::get<3>(text);
        before.insert(text);
      }
    }
  }
  ui::setUiTaskPoster(nullptr);
}

}  // namespace
}  // namespace lumacet
