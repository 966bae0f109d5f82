#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "toolkit/binding/view.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/stateful.h"

namespace lumacet {

// The live log of key events, newest first, under a header that says when
// the oldest were dropped. Only the rows in view are built.
class EventLogView : public ui::StatefulWidget {
 public:
  EventLogView(std::shared_ptr<const DiagnosticsState> diagnostics, const AppStrings& strings,
               const KeyLayout& layout)
      : diagnostics_(std::move(diagnostics)), strings_(strings), layout_(layout) {}
  std::unique_ptr<ui::StateBase> createState() const override;

  const std::shared_ptr<const DiagnosticsState>& diagnostics() const { return diagnostics_; }
  const AppStrings& strings() const { return strings_; }
  const KeyLayout& layout() const { return layout_; }

  static constexpr double rowHeight = 20;
  // Every new event moves all rows in view, which costs far more to paint
  // than the caps a key changes; so new events wait until the keys pause,
  // but never longer than the longest delay.
  static constexpr std::chrono::milliseconds pause{100};
  static constexpr std::chrono::milliseconds longestDelay{500};

 private:
  std::shared_ptr<const DiagnosticsState> diagnostics_;
  const AppStrings& strings_;
  const KeyLayout& layout_;
};

class EventLogViewState : public ui::State<EventLogView> {
 public:
  void initState() override { showAll(); }
  void didUpdateWidget(const EventLogView& oldWidget) override;
  void dispose() override { self_.reset(); }
  ui::Widget build(ui::BuildContext& context) override;

 private:
  const KeyDiagnostics& keys() const { return *widget().diagnostics()->keys; }
  // Every event the test has logged, dropped ones included.
  uint64_t logged() const;
  void showAll();
  void shownAfterPause(int request);

  // What the last build showed. A key adds events that wait to be shown,
  // and the same log again keeps its rows as they were built.
  struct Shown {
    const KeyDiagnostics* keys = nullptr;
    uint64_t shown = 0;
    uint64_t dropped = 0;
    const AppStrings* strings = nullptr;
    const KeyLayout* layout = nullptr;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  const KeyDiagnostics* shownKeys_ = nullptr;
  uint64_t shown_ = 0;
  Shown built_;
  std::optional<ui::Theme> builtTheme_;
  ui::Widget builtWidget_;
  std::optional<ui::TimePoint> waitingSince_;
  int request_ = 0;
  std::shared_ptr<EventLogViewState*> self_ = std::make_shared<EventLogViewState*>(this);
};

// Milliseconds as seconds with three decimals: "12.345".
std::string secondsText(double ms);

// The cells of a row that can come again: every key's name and code, the
// edges, an empty timing. Measured ahead, a key's first row lays out only
// its figures.
std::vector<ui::TextRun> eventLogSamples(const ui::Theme& theme, const KeyLayout& layout,
                                         const AppStrings& strings);

}  // namespace lumacet
