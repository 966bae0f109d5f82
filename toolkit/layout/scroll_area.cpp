/*
 * Scrolls a child of unbounded height by giving it a negative offset and clipping. The position is
 * stored as the distance from the anchored end, so that end stays put when sizes change. Layout
 * and the wheel both go through setScrollOffset, which also reports to the enclosing watch.
 */
#include "toolkit/layout/scroll_area.h"

#include <algorithm>

#include "toolkit/layout/scroll_watch.h"

namespace ui {

std::unique_ptr<Element> ScrollArea::createElement() const {
  return std::make_unique<ScrollAreaElement>();
}

Size ScrollAreaElement::performLayout(const Constraints& constraints) {
  Element* only = child();
  if (!only) return constraints.smallest();
  Size content = only->layout({constraints.minWidth, constraints.maxWidth, 0, unbounded});
  Size outer = constraints.constrain(content);
  maxScroll_ = std::max(0.0, content.height - outer.height);
  fromAnchor_ = std::clamp(fromAnchor_, 0.0, maxScroll_);
  double offset = scrollOffset();
  const std::optional<ScrollSpan>& wanted = widgetAs<ScrollArea>().keepInView();
  if (wanted != shown_) {
    shown_ = wanted;
    if (wanted) {
      // In an area 100 high at offset 0, a span from 150 to 180 moves the offset to 80. The top is
      // applied last, so a span taller than the area shows its beginning.
      offset = std::max(offset, wanted->bottom - outer.height);
      offset = std::min(offset, wanted->top);
    }
  }
  setScrollOffset(offset);
  return outer;
}

double ScrollAreaElement::scrollOffset() const {
  // Anchored at the bottom with fromAnchor_ 0, a maxScroll_ growing from 200 to 240 moves the
  // offset to 240.
  return anchoredAtBottom() ? maxScroll_ - fromAnchor_ : fromAnchor_;
}

void ScrollAreaElement::setScrollOffset(double offset) {
  offset = std::clamp(offset, 0.0, maxScroll_);
  fromAnchor_ = anchoredAtBottom() ? maxScroll_ - offset : offset;
  if (Element* only = child()) only->setOffset({0, -offset});
  reportHidesAbove(offset > 0);
}

void ScrollAreaElement::reportHidesAbove(bool hidesAbove) {
  if (hidesAbove == hidesAbove_) return;
  hidesAbove_ = hidesAbove;
  if (auto* watch = findAncestor<ScrollWatchElement>()) watch->areaMoved(*this, hidesAbove);
}

// Withdraws the report, so the watch does not go on counting an area that has left.
void ScrollAreaElement::willLeave() { reportHidesAbove(false); }

bool ScrollAreaElement::scrollBy(double dy) {
  double before = fromAnchor_;
  fromAnchor_ = std::clamp(fromAnchor_ + (anchoredAtBottom() ? -dy : dy), 0.0, maxScroll_);
  if (fromAnchor_ == before) return false;
  // All the content is already laid out, so moving the child is enough and no new layout is
  // requested.
  setScrollOffset(scrollOffset());
  return true;
}

void ScrollAreaElement::paint(Canvas& canvas) const {
  canvas.save();
  canvas.clip({0, 0, size().width, size().height});
  paintChildren(canvas);
  canvas.restore();
}

}  // namespace ui
