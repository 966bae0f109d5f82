#pragma once

#include "toolkit/widgets/element.h"

namespace ui {

// Lays child out at its natural size and, where that does not fit, scales
// it down uniformly (one factor for both directions) until it does; never
// enlarges it. The scaled child is centred in the box.
class ScaleDownToFit : public WidgetBase {
 public:
  explicit ScaleDownToFit(Widget child) : child_(std::move(child)) {}
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Widget child_;
};

}  // namespace ui
