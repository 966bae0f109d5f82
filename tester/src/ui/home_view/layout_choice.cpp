/*
 * Builds the two menus that pick the board's layout, one for its family and one for its size. Each
 * entry pairs one choice with the current value of the other and carries the resulting layout's
 * name, so a single callback can serve both menus: it looks the name up and hands the layout to
 * the controller. The menus' measured widths then decide how they share the room.
 */
#include "tester/src/ui/home_view/layout_choice.h"

#include <string>
#include <vector>

#include "tester/src/di/board_layout_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/logic/key_layouts.h"
#include "tester/src/ui/home_view/layout_names.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/widgets/popup_menu.h"

namespace lumacet {
namespace {

constexpr double gap = 8;

std::string entryLabel(std::string_view name, const KeyLayout& layout, const AppStrings& strings) {
  return std::string(name) + " \u00B7 " + strings.keyCount(layout.keyCount());
}

}  // namespace

ui::Widget LayoutChoice::build(ui::BuildContext& context) const {
  const KeyLayout& current = *context.watch(boardLayoutProvider);
  const AppStrings& strings = *context.watch(appStringsProvider);
  BoardLayoutController& layouts = context.controller(boardLayoutProvider);
  // An unknown name yields null and is ignored. The comparison is by address, so picking the
  // checked entry does nothing as long as layoutNamed returns the very object that the provider
  // holds.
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
  std::string familyLabel(familyName(strings, current.family));
  std::string sizeText(sizeLabel(strings, current.size));
  // Measured before the labels are moved into the buttons below, which leaves both strings
  // unusable.
  const double familyWidth = ui::PopupMenuButton::widthToShow(context, familyLabel);
  const double sizeWidth = ui::PopupMenuButton::widthToShow(context, sizeText);
  ui::Widget familyMenu = ui::PopupMenuButton({.label = std::move(familyLabel),
                                               .entries = std::move(families),
                                               .onSelected = choose,
                                               .tooltip = std::string(strings.layoutMenuTooltip)});
  ui::Widget sizeMenu = ui::PopupMenuButton({.label = std::move(sizeText),
                                             .entries = std::move(sizes),
                                             .onSelected = choose,
                                             .tooltip = std::string(strings.sizeMenuTooltip)});
  // With width_ 308, labels needing 180 and 80 leave 40 to spare and stay in a row; 200 and 110
  // give -10 and are stacked. Exactly 0 still fits.
  const double spare = width_ - gap - familyWidth - sizeWidth;
  if (spare < 0) {
    return ui::Column({std::move(familyMenu), ui::SizedBox({.height = gap}), std::move(sizeMenu)},
                      {.cross = ui::CrossAxisAlignment::stretch});
  }
  // Halves while both fit in one; otherwise each gets what it needs and
  // half of what is left.
  const double half = (width_ - gap) / 2;
  // With the same 308 each half is 150, so 120 and 90 get equal halves. At 180 and 80 the family
  // takes 180 + 20 = 200, and the expanded size menu is left with 100.
  ui::Widget familySlot =
      familyWidth <= half && sizeWidth <= half
          ? ui::Widget(ui::Expanded(std::move(familyMenu)))
          : ui::Widget(ui::SizedBox({.width = familyWidth + spare / 2}, std::move(familyMenu)));
  return ui::Row(
      {std::move(familySlot), ui::SizedBox({.width = gap}), ui::Expanded(std::move(sizeMenu))});
}

}  // namespace lumacet
