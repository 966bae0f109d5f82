#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/element.h"

namespace morvek {

// A line of width 1 under child, as wide as child: the mark of a link.
class Underline : public ui::WidgetBase {
 public:
  Underline(ui::Color color, ui::Widget child) : color_(color), child_(std::move(child)) {}
  ui::Color color() const { return color_; }
  const ui::Widget& child() const { return child_; }
  std::unique_ptr<ui::Element> createElement() const override;

 private:
  ui::Color color_;
  ui::Widget child_;
};

}  // namespace morvek
