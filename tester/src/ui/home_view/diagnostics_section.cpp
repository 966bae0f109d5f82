/*
 * Builds the diagnostics part: the chatter status, the choice of threshold and the switch for the
 * event log. Each is a widget of its own that watches only the providers it shows, so a change in
 * one does not build the others. Input goes the other way, from a callback to a controller; the
 * new value then comes back through the watched provider, and no widget here keeps a copy.
 */
#include "tester/src/ui/home_view/diagnostics_section.h"

#include <string>
#include <vector>

#include "frame/src/ui/widgets/section_header.h"
#include "tester/src/di/chatter_threshold_controller.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/event_log_shown_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/ui/home_view/key_figures.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/popup_menu.h"
#include "toolkit/material/widgets/switch.h"
#include "toolkit/widgets/text.h"

namespace lumacet {
namespace {

// Changes only when a key chatters for the first time or the test starts
// over, not on every key.
constinit const cells::DerivedCell<int> keysWithChatterProvider{
    "keysWithChatterProvider", [](cells::Reader& reader) {
      // Runs again whenever the diagnostics change, but passes on only a number. While that number
      // stays the same, ChatterStatus is not built again.
      return reader.watch(diagnosticsProvider)->keys->keysWithChatter();
    }};

class ChatterStatus : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override {
    const int keys = context.watch(keysWithChatterProvider);
    const AppStrings& strings = *context.watch(appStringsProvider);
    const ui::Theme& theme = ui::Theme::of(context);
    // Zero gets a plain sentence of its own; from one key on, the count is shown bold in the error
    // colour.
    if (keys == 0) return ui::Text(std::string(strings.noChatter), theme.text.bodyMedium);
    return ui::Text(strings.chatterLine(keys),
                    theme.text.bodyMedium.withWeight(700).withColor(theme.colors.error));
  }
};

// A menu of the allowed thresholds. Entries are identified by text, so a choice travels as a
// number turned into a string and back: 50 would become "50" and then 50 again.
class ThresholdChoice : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override {
    const int current = context.watch(chatterThresholdProvider);
    const AppStrings& strings = *context.watch(appStringsProvider);
    ChatterThresholdController& threshold = context.controller(chatterThresholdProvider);
    std::vector<ui::PopupMenuEntry> entries;
    for (int choice : chatterThresholdChoices) {
      // The value must stay a bare number, since std::stoi reads it back below; the wording with
      // the unit belongs in the label. If the current threshold is not among the choices, no entry
      // is checked, though the button still shows it.
      entries.push_back({.value = std::to_string(choice),
                         .label = millisText(strings, choice),
                         .checked = choice == current});
    }
    // The button has a fixed width of 120 and the label takes what is left, so a longer or shorter
    // threshold text does not move anything in the row.
    return ui::Row(
        {ui::Expanded(
             ui::Text(std::string(strings.thresholdLabel), ui::Theme::of(context).text.bodyMedium)),
         ui::SizedBox({.width = 8}),
         ui::SizedBox({.width = 120},
                      ui::PopupMenuButton({.label = millisText(strings, current),
                                           .entries = std::move(entries),
                                           .onSelected =
                                               [&threshold](const std::string& value) {
                                                 // The controller is captured by reference, because
                                                 // the menu calls back long after build has returned.
                                                 threshold.choose(std::stoi(value));
                                               },
                                           .tooltip = std::string(strings.thresholdLabel)}))},
        {.cross = ui::CrossAxisAlignment::center});
  }
};

// The switch shows the provider's value and not its own. BoardArea watches the same provider, so
// setting it here also adds or removes the log under the board.
class EventLogSwitch : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override {
    const bool shown = context.watch(eventLogShownProvider);
    const AppStrings& strings = *context.watch(appStringsProvider);
    EventLogShownController& log = context.controller(eventLogShownProvider);
    return ui::Switch({.value = shown,
                       .onChanged = [&log](bool value) { log.setShown(value); },
                       .label = std::string(strings.eventLogSwitch)});
  }
};

}  // namespace

// Watches only the strings, for the header; the three parts inside follow their own providers.
ui::Widget DiagnosticsSection::build(ui::BuildContext& context) const {
  const AppStrings& strings = *context.watch(appStringsProvider);
  return ui::Column({morvek::MorvekSectionHeader(std::string(strings.diagnosticsHeader)),
                     ui::SizedBox({.height = 8}), ChatterStatus(), ui::SizedBox({.height = 4}),
                     ThresholdChoice(), EventLogSwitch()},
                    {.cross = ui::CrossAxisAlignment::stretch, .size = ui::MainAxisSize::min});
}

}  // namespace lumacet
