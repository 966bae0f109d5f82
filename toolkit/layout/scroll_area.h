#pragma once

#include <optional>

#include "toolkit/gestures/scrollable.h"
#include "toolkit/widgets/element.h"

namespace ui {

// Where a scroll area starts, and which end stays in place when the
// content or the area changes size.
enum class ScrollAnchor { top, bottom };

// A stretch of a scroll area's content, measured from the content's top.
struct ScrollSpan {
  double top = 0;
  double bottom = 0;
  friend bool operator==(ScrollSpan, ScrollSpan) = default;
};

// A vertical scroll area: child gets unbounded height, the area is as high
// as the child up to what it is allowed, and the mouse wheel scrolls it.
// Whenever keepInView changes, the area scrolls the least it must to show
// that span; in between, the wheel is free to move away from it.
class ScrollArea : public WidgetBase {
 public:
  explicit ScrollArea(Widget child, ScrollAnchor anchor = ScrollAnchor::top,
                      std::optional<ScrollSpan> keepInView = {})
      : child_(std::move(child)), anchor_(anchor), keepInView_(keepInView) {}
  const Widget& child() const { return child_; }
  ScrollAnchor anchor() const { return anchor_; }
  const std::optional<ScrollSpan>& keepInView() const { return keepInView_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Widget child_;
  ScrollAnchor anchor_;
  std::optional<ScrollSpan> keepInView_;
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
  void willLeave() override;

 private:
  bool anchoredAtBottom() const { return widgetAs<ScrollArea>().anchor() == ScrollAnchor::bottom; }
  void setScrollOffset(double offset);
  // Tells the enclosing ScrollWatch, if any, when content above starts or stops being hidden.
  void reportHidesAbove(bool hidesAbove);

  double fromAnchor_ = 0;  // distance scrolled away from the anchored end
  double maxScroll_ = 0;
  std::optional<ScrollSpan> shown_;  // the last span brought into view
  bool hidesAbove_ = false;
};

}  // namespace ui
