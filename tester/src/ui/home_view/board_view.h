#pragma once

#include "tester/src/logic/key_layouts.h"
#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The framed board with its layout's blocks, centred in the room it is given
// and scaled down uniformly when it does not fit at its natural size.
class BoardView : public ui::StatelessWidget {
 public:
  explicit BoardView(const KeyLayout& layout) : layout_(&layout) {}
  ui::Widget build(ui::BuildContext& context) const override;

 private:
  const KeyLayout* layout_;
};

}  // namespace lumacet
