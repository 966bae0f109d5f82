#include "tester/src/ui/home_view/control_panel.h"

#include "frame/src/ui/widgets/section_header.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/di/last_key_label.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/models.h"
#include "tester/src/ui/home_view/layout_names.h"
#include "tester/src/ui/home_view/lower_block.h"
#include "tester/src/ui/home_view/stat_line.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/padding.h"
#include "toolkit/layout/scroll_area.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/popup_menu.h"
#include "toolkit/widgets/text.h"

namespace lumacet {
namespace {

ui::Widget gap(double height) { return ui::SizedBox({.height = height}); }

std::string entryLabel(std::string_view name, const KeyLayout& layout, const AppStrings& strings) {
  return std::string(name) + " \u00B7 " + strings.keyCount(layout.keyCount());
}

// The family and the size of the board, each a menu of its own whose
// entries tell how many keys the board would have.
ui::Widget layoutChoice(const KeyLayout& current, const AppStrings& strings,
                        BoardLayoutController& layouts) {
  auto choose = [&layouts, &current](const std::string& name) {
    const KeyLayout* chosen = layoutNamed(name);
    if (chosen && chosen != &current) layouts.choose(*chosen);
  };
  std::vector<ui::PopupMenuEntry> families;
  for (LayoutFamily family : layoutFamilies) {
    const KeyLayout& layout = keyLayout(family, current.size);
    families.push_back({.value = std::string(layout.name),
                        .label = entryLabel(familyName(strings, family), layout, strings),
                        .checked = family == current.family});
  }
  std::vector<ui::PopupMenuEntry> sizes;
  for (BoardSize size : boardSizes) {
    const KeyLayout& layout = keyLayout(current.family, size);
    sizes.push_back({.value = std::string(layout.name),
                     .label = entryLabel(sizeLabel(strings, size), layout, strings),
                     .checked = size == current.size});
  }
  return ui::Row(
      {ui::Expanded(ui::PopupMenuButton({.label = std::string(familyName(strings, current.family)),
                                         .entries = std::move(families),
                                         .onSelected = choose,
                                         .tooltip = std::string(strings.layoutMenuTooltip)})),
       ui::SizedBox({.width = 8}),
       ui::Expanded(ui::PopupMenuButton({.label = std::string(sizeLabel(strings, current.size)),
                                         .entries = std::move(sizes),
                                         .onSelected = choose,
                                         .tooltip = std::string(strings.sizeMenuTooltip)}))});
}

// The 104-key board keeps the note that has always been shown for it.
std::string layoutNote(const KeyLayout& layout, const AppStrings& strings) {
  if (&layout == &defaultLayout()) return std::string(strings.layoutNote);
  return strings.layoutNoteFor(familyName(strings, layout.family), sizeLabel(strings, layout.size),
                               layout.keyCount());
}

ui::Widget lastKey(const LumState& state, const KeyLayout& layout, const AppStrings& strings,
                   const ui::Theme& theme) {
  const ui::TextStyle muted = theme.text.bodyMedium.withColor(theme.colors.outline);
  if (!state.lastId) return ui::Text(std::string(strings.lastKeyNone), muted);
  return ui::Column(
      {ui::Text(lastKeyLabel(state, layout), theme.text.headlineSmall.withWeight(700)),
       ui::Text(hidLabel(state.lastHid.value_or(0)),
                theme.text.bodySmall.withColor(theme.colors.outline).withFamily("monospace"))},
      {.cross = ui::CrossAxisAlignment::start, .size = ui::MainAxisSize::min});
}

}  // namespace

ui::Widget ControlPanel::build(ui::BuildContext& context) const {
  const LumState& state = *context.watch(lumProvider);
  const AppStrings& strings = *context.watch(appStringsProvider);
  const KeyLayout& layout = *context.watch(boardLayoutProvider);
  LumController& controller = context.controller(lumProvider);
  const ui::Theme& theme = ui::Theme::of(context);
  return ui::Padding(
      16, ui::Column(
              {
                  morvek::MorvekSectionHeader(std::string(strings.statusHeader)),
                  gap(8),
                  ui::Text(strings.testedLine(state.tested->size(), layout.keyCount()),
                           theme.text.titleMedium.withWeight(700).withColor(theme.colors.primary)),
                  gap(4),
                  StatLine(strings.heldLine(state.pressed->size())),
                  gap(2),
                  StatLine(strings.maxLine(state.maxRollover)),
                  gap(16),
                  morvek::MorvekSectionHeader(std::string(strings.lastKeyHeader)),
                  gap(8),
                  lastKey(state, layout, strings, theme),
                  gap(16),
                  morvek::MorvekSectionHeader(std::string(strings.layoutHeader)),
                  gap(8),
                  layoutChoice(layout, strings, context.controller(boardLayoutProvider)),
                  // What is left goes to empty space and to the lower block,
                  // which keeps its button in sight; the block takes the larger
                  // share, so that the notes stay whole at the default size.
                  ui::Spacer(2),
                  ui::Flexible(
                      ui::ScrollArea(LowerBlock(strings, layoutNote(layout, strings), controller),
                                     ui::ScrollAnchor::bottom),
                      3),
              },
              {.cross = ui::CrossAxisAlignment::stretch}));
}

}  // namespace lumacet
