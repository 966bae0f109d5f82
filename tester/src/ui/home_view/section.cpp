/*
 * Lays out one block of keys as a column of rows made of gaps, caps and spaces. Tall keys leave an
 * empty box in their row and are placed in a stack over the column, at offsets summed up along the
 * way. Those sums must match what the column really takes up.
 */
#include "tester/src/ui/home_view/section.h"

#include "tester/src/ui/home_view/board_metrics.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/layout/stack.h"

namespace lumacet {

ui::Widget Section::build(ui::BuildContext&) const {
  std::vector<ui::Widget> rows;
  // Caps over two rows lie above the rows, which keep their room.
  std::vector<ui::Widget> tallKeys;
  double top = 0;
  for (const KeyRow& row : block_) {
    std::vector<ui::Widget> slots;
    double left = 0;
    bool hasKey = false;
    for (const KeySlot& slot : row) {
      const double width = slot.width * board::keyUnit;
      if (slot.id.empty()) {
        slots.push_back(ui::SizedBox({.width = width}));
      } else if (slot.lowerWidth > 0) {
        slots.push_back(ui::SizedBox({.width = width, .height = board::capHeight}));
        tallKeys.push_back(ui::Positioned({.left = left, .top = top}, Key(slot)));
        hasKey = true;
      } else {
        // The cap and this space together must fill slot.width key units, since left grows by that
        // width.
        slots.push_back(Key(slot));
        slots.push_back(ui::SizedBox({.width = board::spacing}));
        hasKey = true;
      }
      left += width;
    }
    rows.push_back(ui::Row(std::move(slots), {.size = ui::MainAxisSize::min}));
    rows.push_back(ui::SizedBox({.height = board::spacing}));
    // A row of gaps has no height of its own, so it moves top by the spacing alone.
    top += (hasKey ? board::capHeight : 0) + board::spacing;
  }
  ui::Widget column = ui::Column(
      std::move(rows), {.cross = ui::CrossAxisAlignment::start, .size = ui::MainAxisSize::min});
  if (tallKeys.empty()) return column;
  tallKeys.insert(tallKeys.begin(), std::move(column));
  return ui::Stack(std::move(tallKeys));
}

bool Section::describesSameAs(const ui::WidgetBase& other) const {
  const Section& section = static_cast<const Section&>(other);
  // Compares where the rows lie and how many there are, not their contents: an equal block stored
  // elsewhere counts as different.
  return section.block_.data() == block_.data() && section.block_.size() == block_.size();
}

}  // namespace lumacet
