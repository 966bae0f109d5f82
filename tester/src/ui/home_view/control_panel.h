#pragma once

#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The column beside the board: counts, the last key, notes and the reset.
class ControlPanel : public ui::StatelessWidget {
 public:
  ui::Widget build(ui::BuildContext& context) const override;
};

}  // namespace lumacet
