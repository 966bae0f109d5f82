#pragma once

#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The program's one screen: inside the frame's shell, the control panel,
// a divider and the board.
class LumacetHome : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override;
};

}  // namespace lumacet
