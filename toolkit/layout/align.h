#pragma once

#include "toolkit/widgets/element.h"

namespace ui {

// Places child at alignment inside all the room it is given (or around the
// child along an unbounded side). The child may be smaller than the room.
class Align : public WidgetBase {
 public:
  Align(Alignment alignment, Widget child) : alignment_(alignment), child_(std::move(child)) {}
  Alignment alignment() const { return alignment_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Alignment alignment_;
  Widget child_;
};

class Center : public Align {
 public:
  explicit Center(Widget child) : Align(Alignment::center, std::move(child)) {}
};

}  // namespace ui
