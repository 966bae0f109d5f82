#pragma once

#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The family and the size of the board, each a menu of its own whose entries
// tell how many keys the board would have.
class LayoutChoice : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override;
  // It reads all it shows from its own cells, so a key press that rebuilds
  // the panel leaves it as it is.
  bool describesSameAs(const ui::WidgetBase&) const override { return true; }
};

}  // namespace lumacet
