#pragma once

#include "toolkit/painting/decoration.h"
#include "toolkit/widgets/element.h"

namespace ui {

// Paints decoration over its whole box, behind child.
class DecoratedBox : public WidgetBase {
 public:
  explicit DecoratedBox(BoxDecoration decoration, Widget child = {})
      : decoration_(std::move(decoration)), child_(std::move(child)) {}
  const BoxDecoration& decoration() const { return decoration_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  BoxDecoration decoration_;
  Widget child_;
};

// Clips child to its box with rounded corners.
class ClipRounded : public WidgetBase {
 public:
  ClipRounded(double radius, Widget child) : radius_(radius), child_(std::move(child)) {}
  double radius() const { return radius_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  double radius_;
  Widget child_;
};

}  // namespace ui
