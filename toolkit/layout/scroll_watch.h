#pragma once

#include <vector>

#include "toolkit/widgets/element.h"

namespace ui {

// Whether a scroll area inside the nearest ScrollWatch is scrolled away from its
// top, hiding content above it.
struct ScrolledUnder {
  bool value = false;
  friend bool operator==(ScrolledUnder, ScrolledUnder) = default;
};

// Offers ScrolledUnder to the widgets in child that depend on it, such as a bar
// that content scrolls under; the scroll areas in child report to it.
class ScrollWatch : public WidgetBase {
 public:
  explicit ScrollWatch(Widget child) : child_(std::move(child)) {}
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Widget child_;
};

class ScrollWatchElement : public InheritedElementBase {
 public:
  const std::type_info& valueType() const override { return typeid(ScrolledUnder); }
  const void* value() const override { return &scrolledUnder_; }
  // area hides content above its top now, or no longer does.
  void areaMoved(const Element& area, bool hidesAbove);

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<ScrollWatch>().child()}; }

 private:
  std::vector<const Element*> hiding_;
  ScrolledUnder scrolledUnder_;
};

}  // namespace ui
