#pragma once

#include "toolkit/gestures/scrollable.h"
#include "toolkit/widgets/element.h"

namespace ui {

// Where a scroll area starts, and which end stays in place when the
// content or the area changes size.
enum class ScrollAnchor { top, bottom };

// A vertical scroll area: child gets unbounded height, the area is as high
// as the child up to what it is allowed, and the mouse wheel scrolls it.
class ScrollArea : public WidgetBase {
 public:
  explicit ScrollArea(Widget child, ScrollAnchor anchor = ScrollAnchor::top)
      : child_(std::move(child)), anchor_(anchor) {}
  const Widget& child() const { return child_; }
  ScrollAnchor anchor() const { return anchor_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Widget child_;
  ScrollAnchor anchor_;
};

class ScrollAreaElement : public Element, public Scrollable {
 public:
  bool scrollBy(double dy) override;
  void paint(Canvas& canvas) const override;
  // How far the content is scrolled from its top, and the most it can be.
  double scrollOffset() const;
  double maxScrollOffset() const { return maxScroll_; }

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<ScrollArea>().child()}; }
  Size performLayout(const Constraints& constraints) override;

 private:
  bool anchoredAtBottom() const { return widgetAs<ScrollArea>().anchor() == ScrollAnchor::bottom; }
  void placeChild();

  double fromAnchor_ = 0;  // distance scrolled away from the anchored end
  double maxScroll_ = 0;
};

}  // namespace ui
