#include "tester/src/ui/home_view/section.h"

#include "tester/src/ui/home_view/board_metrics.h"
#include "tester/src/ui/home_view/key.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"

namespace lumacet {

ui::Widget Section::build(ui::BuildContext&) const {
  std::vector<ui::Widget> rows;
  for (const KeyRow& row : block_) {
    std::vector<ui::Widget> slots;
    for (const KeySlot& slot : row) {
      if (slot.id.empty()) {
        slots.push_back(ui::SizedBox({.width = slot.width * board::keyUnit}));
        continue;
      }
      slots.push_back(Key(slot, keyStatus(slot.id, *state_)));
      slots.push_back(ui::SizedBox({.width = board::spacing}));
    }
    rows.push_back(ui::Row(std::move(slots), {.size = ui::MainAxisSize::min}));
    rows.push_back(ui::SizedBox({.height = board::spacing}));
  }
  return ui::Column(std::move(rows),
                    {.cross = ui::CrossAxisAlignment::start, .size = ui::MainAxisSize::min});
}

bool Section::describesSameAs(const ui::WidgetBase& other) const {
  const Section& section = static_cast<const Section&>(other);
  if (section.block_.data() != block_.data() || section.block_.size() != block_.size()) {
    return false;
  }
  for (const KeyRow& row : block_) {
    for (const KeySlot& slot : row) {
      if (!slot.id.empty() && keyStatus(slot.id, *section.state_) != keyStatus(slot.id, *state_)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace lumacet
