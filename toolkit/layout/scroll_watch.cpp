/*
 * Tracks which scroll areas currently hide content above them, and notifies dependents only when
 * that list becomes empty or stops being empty.
 */
#include "toolkit/layout/scroll_watch.h"

#include <algorithm>

namespace ui {

std::unique_ptr<Element> ScrollWatch::createElement() const {
  return std::make_unique<ScrollWatchElement>();
}

void ScrollWatchElement::areaMoved(const Element& area, bool hidesAbove) {
  // Removing first keeps an area from being listed twice when it reports again.
  std::erase(hiding_, &area);
  if (hidesAbove) hiding_.push_back(&area);
  const ScrolledUnder now{!hiding_.empty()};
  if (now == scrolledUnder_) return;
  scrolledUnder_ = now;
  notifyDependents();
}

}  // namespace ui
