/*
 * Builds the column of counts, last key, layout choice and lower block. The panel itself watches
 * only the strings and the layout; each line that changes with the keys is wrapped in following,
 * which selects its own part of the tester's state. So a key press builds a few texts instead of
 * the panel. panelKeySamples lists the same texts in the same styles for measuring ahead, and must
 * be kept in step with what build shows.
 */
#include "tester/src/ui/home_view/control_panel.h"

#include <cstddef>
#include <utility>

#include "frame/src/ui/widgets/section_header.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/di/last_key_label.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/models.h"
#include "tester/src/ui/home_view/key_figures.h"
#include "tester/src/ui/home_view/layout_choice.h"
#include "tester/src/ui/home_view/layout_names.h"
#include "tester/src/ui/home_view/lower_block.h"
#include "tester/src/ui/home_view/stat_line.h"
#include "toolkit/binding/view.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/scroll_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/widgets/text.h"

namespace lumacet {
namespace {

// Used on both sides of the column and taken off again for the layout choice, which gets 340 - 2 *
// 16 = 308.
constexpr double padding = 16;

ui::Widget gap(double height) { return ui::SizedBox({.height = height}); }

// The 104-key board keeps the note that has always been shown for it.
std::string layoutNote(const KeyLayout& layout, const AppStrings& strings) {
  // Compares addresses, not contents: the special note appears only if the provider hands out the
  // very object that defaultLayout returns. A copy with equal contents would get the general note.
  if (&layout == &defaultLayout()) return std::string(strings.layoutNote);
  return strings.layoutNoteFor(familyName(strings, layout.family), sizeLabel(strings, layout.size),
                               layout.keyCount());
}

// This style and the two below are functions because both the drawn text and the samples use them.
// A style changed in only one of the two places would leave the samples measuring text that is
// never shown.
ui::TextStyle lastKeyNameStyle(const ui::Theme& theme) {
  return theme.text.headlineSmall.withWeight(700);
}

ui::TextStyle lastKeyCodeStyle(const ui::Theme& theme) {
  return theme.text.bodySmall.withColor(theme.colors.outline).withFamily("monospace");
}

ui::TextStyle testedLineStyle(const ui::Theme& theme) {
  return theme.text.titleMedium.withWeight(700).withColor(theme.colors.primary);
}

// A part of the panel that follows only what pick takes of the tester's
// state: a key event builds the lines whose part it changes, not the panel.
template <class Pick, class Show>
ui::Widget following(Pick pick, Show show) {
  // Both callables are captured by value, as the builder runs after this function has returned.
  return ui::Builder([pick, show](ui::BuildContext& context) {
    return show(context, context.select(lumProvider, pick));
  });
}

// Shows a hint until the first key, then the key's name above its code. The caller builds it again
// when the last key changes.
ui::Widget lastKey(ui::BuildContext& context, const LumState& state, const KeyLayout& layout,
                   const AppStrings& strings) {
  const ui::Theme& theme = ui::Theme::of(context);
  const ui::TextStyle name = lastKeyNameStyle(theme);
  const ui::TextStyle code = lastKeyCodeStyle(theme);
  if (!state.lastId) {
    // The room of the name and code that follow, so that the first key moves
    // nothing below; measuring them also readies their fonts before it.
    const ui::View& view = context.view();
    // Only the heights count, so one short label serves for both texts; they are measured apart
    // because the name and the code have different styles.
    const double room = view.measureText({hidLabel(0), name, {}}).height +
                        view.measureText({hidLabel(0), code, {}}).height;
    return ui::SizedBox({.height = room},
                        ui::Text(std::string(strings.lastKeyNone),
                                 theme.text.bodyMedium.withColor(theme.colors.outline)));
  }
  return ui::Column({ui::Text(lastKeyLabel(state, layout), name),
                     ui::Text(hidLabel(state.lastHid.value_or(0)), code)},
                    {.cross = ui::CrossAxisAlignment::start, .size = ui::MainAxisSize::min});
}

}  // namespace

// Each sample must match what is drawn in both text and style, or measuring it ahead saves
// nothing. The names and codes depend on the layout and the lines on the language, so a change of
// either calls for a new list.
std::vector<ui::TextRun> panelKeySamples(const ui::Theme& theme, const KeyLayout& layout,
                                         const AppStrings& strings) {
  std::vector<ui::TextRun> samples;
  for (const auto& [id, slot] : layout.slotById()) {
    samples.push_back({keyName(layout, id), lastKeyNameStyle(theme), {}});
  }
  for (const auto& [code, id] : layout.hidMap()) {
    samples.push_back({hidLabel(code), lastKeyCodeStyle(theme), {}});
  }
  const auto keys = static_cast<std::size_t>(layout.keyCount());
  // Both ends are included, since the line is also shown with nothing tested and with everything
  // tested: 104 keys give 105 samples.
  for (std::size_t tested = 0; tested <= keys; ++tested) {
    samples.push_back({strings.testedLine(tested, keys), testedLineStyle(theme), {}});
  }
  // Counts beyond ten keys at once are rare enough to be laid out when met.
  for (std::size_t keysDown = 0; keysDown <= 10; ++keysDown) {
    // Counts 0 to 10 make 11 rounds with two lines each, so 22 samples. Held and maximum have
    // separate wording and so need separate samples.
    samples.push_back({strings.heldLine(keysDown), statLineStyle(theme), {}});
    samples.push_back({strings.maxLine(keysDown), statLineStyle(theme), {}});
  }
  return samples;
}

// The callbacks below keep references to the strings and the layout. These name the objects behind
// the providers, not locals of this method, so they can still be used after it returns.
ui::Widget ControlPanel::build(ui::BuildContext& context) const {
  const AppStrings& strings = *context.watch(appStringsProvider);
  const KeyLayout& layout = *context.watch(boardLayoutProvider);
  LumController& controller = context.controller(lumProvider);
  return ui::Padding(padding,
                     ui::Column(
                         {
                             morvek::MorvekSectionHeader(std::string(strings.statusHeader)),
                             gap(8),
                             following([](const auto& state) { return state->tested->size(); },
                                       [&strings, keys = layout.keyCount()](ui::BuildContext& line,
                                                                            std::size_t tested) {
                                         // The theme is taken from the line's own context, so the
                                         // line depends on it directly and not through the panel.
                                         return ui::Text(strings.testedLine(tested, keys),
                                                         testedLineStyle(ui::Theme::of(line)));
                                       }),
                             gap(4),
                             following([](const auto& state) { return state->pressed->size(); },
                                       [&strings](ui::BuildContext&, std::size_t held) {
                                         // Only the number of held keys is picked, so a change of
                                         // keys that leaves the number the same does not build
                                         // this line.
                                         return StatLine(strings.heldLine(held));
                                       }),
                             gap(2),
                             following([](const auto& state) { return state->maxRollover; },
                                       [&strings](ui::BuildContext&, int most) {
                                         return StatLine(strings.maxLine(most));
                                       }),
                             gap(16),
                             morvek::MorvekSectionHeader(std::string(strings.lastKeyHeader)),
                             gap(8),
                             following(
                                 [](const auto& state) {
                                   // The code is picked along with the id, because both are shown.
                                   // Pressing the same key again gives an equal pair, and the
                                   // lines are left as they are.
                                   return std::pair{state->lastId, state->lastHid};
                                 },
                                 // The state read is the one whose last key was picked.
                                 [&layout, &strings](ui::BuildContext& last, const auto&) {
                                   return lastKey(last, *last.read(lumProvider), layout, strings);
                                 }),
                             gap(16),
                             morvek::MorvekSectionHeader(std::string(strings.layoutHeader)),
                             gap(8),
                             LayoutChoice(controlPanelWidth - 2 * padding),
                             gap(16),
                             // What is left goes to the lower block, which keeps its
                             // buttons in sight and lets the notes scroll away first.
                             ui::Flexible(ui::ScrollArea(
                                 LowerBlock(strings, layoutNote(layout, strings), controller),
                                 ui::ScrollAnchor::bottom)),
                         },
                         {.cross = ui::CrossAxisAlignment::stretch}));
}

}  // namespace lumacet
