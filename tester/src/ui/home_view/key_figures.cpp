/*
 * Turns a key's timings into the text of its tooltip, and supplies the name and millisecond texts
 * that the event log shares, so both name and round alike. keyFigures watches the strings, the
 * layout and the diagnostics, looks the key up by id in each of the last two, and stacks the
 * resulting lines in a column.
 */
#include "tester/src/ui/home_view/key_figures.h"

#include <cmath>
#include <optional>
#include <vector>

#include "tester/src/di/board_layout_controller.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/logic/models.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/tooltip.h"
#include "toolkit/widgets/text.h"

namespace lumacet {
namespace {

// The map runs from code to key, so this searches all of it. Several codes may lead to one key;
// taking the lowest makes the result independent of the map's order.
std::optional<int> hidOf(const KeyLayout& layout, std::string_view id) {
  std::optional<int> lowest;
  for (const auto& [code, key] : layout.hidMap()) {
    if (key == id && (!lowest || code < *lowest)) lowest = code;
  }
  return lowest;
}

// A missing duration gets its own text, so that it does not read as a measured zero.
std::string figure(const AppStrings& strings, const std::optional<double>& ms) {
  return ms ? millisText(strings, *ms) : std::string(strings.noFigure);
}

}  // namespace

// An id that the layout lacks takes the same path as a blank label and comes back as the name.
std::string keyName(const KeyLayout& layout, std::string_view id) {
  const auto& slots = layout.slotById();
  const auto found = slots.find(id);
  const std::string_view label = found != slots.end() ? found->second.label : "";
  return std::string(label.empty() ? id : label);
}

// Rounds to the nearest whole number, halves away from zero: 12.5 gives 13 and 0.4 gives 0.
std::string millisText(const AppStrings& strings, double ms) {
  return std::to_string(std::lround(ms)) + std::string(strings.millisAfter);
}

ui::Widget keyFigures(ui::BuildContext& context, std::string_view id) {
  const AppStrings& strings = *context.watch(appStringsProvider);
  const KeyLayout& layout = *context.watch(boardLayoutProvider);
  const DiagnosticsState& diagnostics = *context.watch(diagnosticsProvider);
  const ui::TextStyle style = ui::tooltipTextStyle(context);
  // Stands in for a key without timings; declared here because the reference key may bind to it
  // until the lines are built.
  const KeyTimings none;
  const KeyTimings* found = diagnostics.keys->timingsOf(id);
  const KeyTimings& key = found ? *found : none;
  const bool faulty = diagnostics.faulty->contains(id);

  // A key that no code leads to shows the label of code 0.
  std::vector<ui::Widget> lines{
      ui::Row({ui::Text(keyName(layout, id), style.withWeight(700)), ui::SizedBox({.width = 8}),
               ui::Text(hidLabel(hidOf(layout, id).value_or(0)), style.withFamily("monospace"))},
              {.size = ui::MainAxisSize::min}),
      ui::SizedBox({.height = 4})};
  for (const std::string& line :
       {std::string(strings.pressesBefore) + std::to_string(key.presses),
        std::string(strings.lastHoldBefore) + figure(strings, key.lastHoldMs),
        std::string(strings.shortestHoldBefore) + figure(strings, key.shortestHoldMs),
        std::string(strings.shortestGapBefore) + figure(strings, key.shortestGapMs),
        std::string(strings.chatterBefore) + std::to_string(key.chatters)}) {
    lines.push_back(ui::Text(line, style));
  }
  if (faulty) lines.push_back(ui::Text(std::string(strings.markedFaulty), style.withWeight(700)));
  lines.push_back(ui::SizedBox({.height = 4}));
  lines.push_back(ui::Text(std::string(faulty ? strings.unmarkHint : strings.markHint),
                           style.withColor(ui::Color(style.color).withOpacity(0.75))));
  return ui::Column(std::move(lines),
                    {.cross = ui::CrossAxisAlignment::start, .size = ui::MainAxisSize::min});
}

}  // namespace lumacet
