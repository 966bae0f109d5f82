/*
 * Holds a child and the insets around it as plain data; the element made by createElement() reads
 * both back through the accessors when it builds and lays out.
 */
#pragma once

#include "toolkit/widgets/element.h"

namespace ui {

// Empty space around child.
class Padding : public WidgetBase {
 public:
  Padding(EdgeInsets insets, Widget child) : insets_(insets), child_(std::move(child)) {}
  Padding(double all, Widget child) : Padding(EdgeInsets::all(all), std::move(child)) {}
  const EdgeInsets& insets() const { return insets_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  EdgeInsets insets_;
  Widget child_;
};

}  // namespace ui
