#pragma once

#include "toolkit/widgets/stateless.h"

namespace lumacet {

// The family and the size of the board, each a menu of its own whose entries
// tell how many keys the board would have. Side by side in width when both
// labels fit whole, one above the other when they do not.
class LayoutChoice : public ui::StatelessWidget {
 public:
  explicit LayoutChoice(double width) : width_(width) {}
  ui::Widget build(ui::BuildContext& context) const override;
  // It reads all it shows from its own cells, so a key press that rebuilds
  // the panel leaves it as it is.
  bool describesSameAs(const ui::WidgetBase& other) const override {
    return static_cast<const LayoutChoice&>(other).width_ == width_;
  }

 private:
  double width_;
};

}  // namespace lumacet
