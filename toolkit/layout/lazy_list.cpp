/*
 * A scrolling list that builds only the rows its offset and height bring into view. The height is
 * known only from layout, so a first build yields no rows, and performLayout rebuilds whenever the
 * visible range differs from the built one. Scrolling just changes offset_ and asks for a layout,
 * which does the rest.
 */
#include "toolkit/layout/lazy_list.h"

#include <algorithm>
#include <cmath>

#include "toolkit/binding/view.h"

namespace ui {

std::unique_ptr<Element> LazyList::createElement() const {
  return std::make_unique<LazyListElement>();
}

double LazyListElement::maxOffset() const {
  return std::max(0.0, static_cast<double>(options().count) * options().rowHeight - height_);
}

std::pair<size_t, size_t> LazyListElement::visibleRows() const {
  const double rowHeight = options().rowHeight;
  if (rowHeight <= 0 || options().count == 0) return {0, 0};
  // With rows 20 high, offset 30 and height 100 the range is 1 to 7, end excluded, so rows partly
  // in view at either edge are included.
  const auto first = static_cast<size_t>(std::floor(offset_ / rowHeight));
  const auto end = static_cast<size_t>(std::ceil((offset_ + height_) / rowHeight));
  return {std::min(first, options().count), std::min(end, options().count)};
}

std::vector<Widget> LazyListElement::buildChildren() {
  std::tie(first_, end_) = visibleRows();
  std::vector<Widget> rows;
  rows.reserve(end_ - first_);
  for (size_t index = first_; index < end_; ++index) rows.push_back(options().row(index));
  return rows;
}

void LazyListElement::didUpdateWidget(const Widget& old) {
  const uint64_t before = static_cast<const LazyList&>(old.node()).options().prepended;
  const uint64_t now = options().prepended;
  // At offset 50, two new rows of 20 move the offset to 90. At offset 0 it stays, so the new rows
  // show. Testing now > before also keeps the unsigned difference from wrapping.
  if (offset_ > 0 && now > before) {
    offset_ += static_cast<double>(now - before) * options().rowHeight;
  }
  offset_ = std::clamp(offset_, 0.0, maxOffset());
}

Size LazyListElement::performLayout(const Constraints& constraints) {
  const double rowHeight = options().rowHeight;
  const double content = static_cast<double>(options().count) * rowHeight;
  const Size size = constraints.constrain(
      {constraints.hasBoundedWidth() ? constraints.maxWidth : constraints.minWidth,
       constraints.hasBoundedHeight() ? constraints.maxHeight : content});
  // Has to be set before maxOffset() and visibleRows(), which both read it.
  height_ = size.height;
  offset_ = std::clamp(offset_, 0.0, maxOffset());
  if (visibleRows() != std::pair{first_, end_}) {
    // The rows come and go with the offset and the height: built now, they
    // are laid out at once.
    markNeedsBuild();
    view().forgetElement(*this);
    rebuildIfNeeded();
  }
  size_t index = first_;
  for (const auto& row : children()) {
    // At offset 30, row 1 sits at -10, its upper half cut off by the clip in paint().
    row->setOffset({0, static_cast<double>(index++) * rowHeight - offset_});
    row->layout(Constraints::tight({size.width, rowHeight}));
  }
  return size;
}

bool LazyListElement::scrollBy(double dy) {
  const double before = offset_;
  offset_ = std::clamp(offset_ + dy, 0.0, maxOffset());
  if (offset_ == before) return false;
  markNeedsLayout();
  return true;
}

void LazyListElement::paint(Canvas& canvas) const {
  canvas.save();
  canvas.clip({0, 0, size().width, size().height});
  paintChildren(canvas);
  canvas.restore();
}

}  // namespace ui
