#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/element.h"

namespace ui {

// A line one logical pixel thick across the available width.
class Divider : public WidgetBase {
 public:
  explicit Divider(Color color) : color_(color) {}
  Color color() const { return color_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Color color_;
};

// A line one logical pixel wide down the available height.
class VerticalDivider : public WidgetBase {
 public:
  explicit VerticalDivider(Color color) : color_(color) {}
  Color color() const { return color_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Color color_;
};

}  // namespace ui
