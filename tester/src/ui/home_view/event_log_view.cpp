/*
 * Draws the key event log as rows and holds new events back until the keys pause. Each update
 * reaches didUpdateWidget, which compares the running count of logged events with the count on
 * show and posts a delayed task; unless a later request replaces it, showAll raises shown_ and
 * build makes a new list. Until then build skips the newest events. The log grows in place, so a
 * row finds its event when the row is built, not when the list is.
 */
#include "tester/src/ui/home_view/event_log_view.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "frame/src/ui/widgets/section_header.h"
#include "tester/src/ui/home_view/key_figures.h"
#include "toolkit/async/ui_thread.h"
#include "toolkit/binding/view.h"
#include "toolkit/layout/divider.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/lazy_list.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/text.h"

namespace lumacet {
namespace {

constexpr ui::TextLayout cellLayout{.maxLines = 1, .ellipsis = true};

ui::Widget cell(double width, std::string text, ui::TextStyle style) {
  return ui::SizedBox({.width = width}, ui::Text(std::move(text), std::move(style), cellLayout));
}

ui::TextStyle rowTextStyle(const ui::Theme& theme) {
  return theme.text.bodySmall.withColor(theme.colors.onSurfaceVariant);
}

ui::TextStyle figuresStyle(const ui::Theme& theme) {
  return rowTextStyle(theme).withFamily("monospace");
}

ui::TextStyle keyNameStyle(const ui::Theme& theme) {
  return rowTextStyle(theme).withColor(theme.colors.onSurface).withWeight(500);
}

// Cuts off the first four characters of hidLabel; a label shorter than that would make substr
// throw.
std::string hidDigits(int code) { return hidLabel(code).substr(4); }

ui::Widget row(const LoggedKeyEvent& event, const AppStrings& strings, const KeyLayout& layout,
               const ui::Theme& theme) {
  const ui::TextStyle text = rowTextStyle(theme);
  const ui::TextStyle figures = figuresStyle(theme);
  const bool down = event.edge == KeyEdge::down;
  std::string timing;
  // An event with both figures shows the gap, which overwrites the hold; one with neither keeps an
  // empty cell, so the chatter mark stays in its column.
  if (event.holdMs)
    timing = std::string(strings.logHoldBefore) + millisText(strings, *event.holdMs);
  if (event.gapMs) timing = std::string(strings.logGapBefore) + millisText(strings, *event.gapMs);
  std::vector<ui::Widget> cells{cell(64, secondsText(event.timeMs), figures),
                                cell(96, keyName(layout, event.key), keyNameStyle(theme)),
                                cell(72, hidDigits(event.hid), figures),
                                cell(96, std::string(down ? strings.logDown : strings.logUp), text),
                                cell(128, timing, text)};
  if (event.chatter) {
    cells.push_back(ui::Text(std::string(strings.logChatter),
                             text.withColor(theme.colors.error).withWeight(700), {.maxLines = 1}));
  }
  cells.push_back(ui::Spacer());
  return ui::Padding(ui::EdgeInsets::symmetric(24, 0),
                     ui::Row(std::move(cells), {.cross = ui::CrossAxisAlignment::center}));
}

}  // namespace

// Rounds to whole milliseconds before the split, so 999.6 becomes 1000 and reads "1.000"; the
// remainder is padded, so 5007 reads "5.007".
std::string secondsText(double ms) {
  const long long whole = std::llround(ms);
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03lld", whole / 1000, whole % 1000);
  return text;
}

// Shares the style helpers and cellLayout with row: a sample in another style would not match the
// text a row draws.
std::vector<ui::TextRun> eventLogSamples(const ui::Theme& theme, const KeyLayout& layout,
                                         const AppStrings& strings) {
  std::vector<ui::TextRun> samples;
  // The edge, and the timing that the log's first event has none of.
  for (const std::string_view text : {strings.logDown, strings.logUp, std::string_view()}) {
    samples.push_back({std::string(text), rowTextStyle(theme), cellLayout});
  }
  for (const auto& [id, slot] : layout.slotById()) {
    samples.push_back({keyName(layout, id), keyNameStyle(theme), cellLayout});
  }
  for (const auto& [code, id] : layout.hidMap()) {
    samples.push_back({hidDigits(code), figuresStyle(theme), cellLayout});
  }
  return samples;
}

std::unique_ptr<ui::StateBase> EventLogView::createState() const {
  return std::make_unique<EventLogViewState>();
}

// Still grows when a full log drops one event for each it adds, which its size alone would not
// show.
uint64_t EventLogViewState::logged() const { return keys().log().size() + keys().log().dropped(); }

void EventLogViewState::showAll() {
  shownKeys_ = &keys();
  shown_ = logged();
  waitingSince_.reset();
  ++request_;
}

void EventLogViewState::didUpdateWidget(const EventLogView&) {
  // A reset empties the log at once.
  if (&keys() != shownKeys_) return showAll();
  if (logged() == shown_) return;
  const auto now = context().view().frameTime();
  // Kept from the first event held back until showAll clears it, so steady typing cannot restart
  // the longest delay: with updates every 50 ms, the one at 500 ms gets a delay of zero.
  if (!waitingSince_) waitingSince_ = now;
  // Overdue events still leave the key's frame to its caps and panel: they
  // follow in a frame of their own.
  const auto delay = now - *waitingSince_ >= EventLogView::longestDelay
                         ? std::chrono::milliseconds(0)
                         : EventLogView::pause;
  const int request = ++request_;
  // The task may run after dispose has reset self_; the lock then fails and the state is not
  // touched.
  std::weak_ptr<EventLogViewState*> self = self_;
  ui::postToUiThreadAfter(delay, [self, request] {
    if (const auto alive = self.lock()) (*alive)->shownAfterPause(request);
  });
}

void EventLogViewState::shownAfterPause(int request) {
  // Only the latest request counts: with events at 0 and 60 ms, the task due at 100 finds a newer
  // number and does nothing, and the one due at 160 shows both.
  if (request == request_) setState([this] { showAll(); });
}

ui::Widget EventLogViewState::build(ui::BuildContext& context) {
  const ui::Theme& theme = ui::Theme::of(context);
  const AppStrings& strings = widget().strings();
  const EventLog& log = keys().log();
  const Shown shown{&keys(), shown_, log.dropped(), &strings, &widget().layout()};
  if (shown == built_ && builtTheme_ == theme) return builtWidget_;
  built_ = shown;
  builtTheme_ = theme;
  // Events logged after the shown ones stay out of view until they are shown.
  const uint64_t unshown = logged() - shown_;
  // With 5 events kept, 3 dropped and 6 shown, 2 are unshown and 3 rows remain. The comparison
  // keeps the unsigned subtraction from wrapping when more events wait than the log holds.
  const size_t count = log.size() > unshown ? log.size() - unshown : 0;
  std::vector<ui::Widget> header{morvek::MorvekSectionHeader(std::string(strings.logHeader))};
  if (log.dropped() > 0) {
    header.push_back(ui::Text(strings.logDropped(log.dropped()),
                              theme.text.bodySmall.withColor(theme.colors.outline),
                              {.maxLines = 1, .ellipsis = true}));
  }
  ui::Widget body = ui::Padding(ui::EdgeInsets::symmetric(24, 4),
                                ui::Text(std::string(strings.logEmpty),
                                         theme.text.bodySmall.withColor(theme.colors.outline)));
  if (count > 0) {
    body = ui::LazyList({.count = count,
                         .rowHeight = EventLogView::rowHeight,
                         .row =
                             [diagnostics = widget().diagnostics(), &strings,
                              &layout = widget().layout(), shown = shown_, theme](size_t index) {
                               const EventLog& log = diagnostics->keys->log();
                               // Counts the events that came after the build too: with the figures
                               // above, row 2 is newest(4), but one more event that pushes out the
                               // oldest makes it 5, past the end, hence the empty box.
                               const size_t at = index + (log.size() + log.dropped() - shown);
                               if (at >= log.size()) return ui::Widget(ui::SizedBox({}));
                               return row(log.newest(at), strings, layout, theme);
                             },
                         .prepended = shown_});
  }
  builtWidget_ = ui::Column(
      {ui::Divider(theme.colors.outlineVariant),
       ui::Padding(ui::EdgeInsets{24, 8, 24, 4},
                   ui::Column(std::move(header), {.cross = ui::CrossAxisAlignment::stretch,
                                                  .size = ui::MainAxisSize::min})),
       ui::Expanded(body)},
      {.cross = ui::CrossAxisAlignment::stretch});
  return builtWidget_;
}

}  // namespace lumacet
