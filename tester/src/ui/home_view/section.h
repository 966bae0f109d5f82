#pragma once

#include <vector>

#include "tester/src/logic/models.h"
#include "tester/src/ui/home_view/key.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// One block of the board: its rows from top to bottom, each followed by a
// little space; a row of gaps only is just that space.
class Section : public ui::StatelessWidget {
 public:
  // caps: one for each key of the block, in row order.
  Section(KeyBlock block, std::vector<CapState> caps) : block_(block), caps_(std::move(caps)) {}
  ui::Widget build(ui::BuildContext& context) const override;
  // The board is built anew on every key event: only the block of a key
  // whose cap changed builds again.
  bool describesSameAs(const ui::WidgetBase& other) const override;

 private:
  KeyBlock block_;
  std::vector<CapState> caps_;
};

}  // namespace lumacet
