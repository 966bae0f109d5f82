#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "toolkit/gestures/scrollable.h"
#include "toolkit/widgets/element.h"

namespace ui {

struct LazyListOptions {
  size_t count = 0;
  // Every row is this high and as wide as the list.
  double rowHeight = 20;
  // Row index, from 0 at the top.
  std::function<Widget(size_t)> row;
  // How many rows have been put in front of row 0 so far, for lists that
  // show the newest first: while the list is scrolled away from its top,
  // rows put in front move the view with them, so that the rows being read
  // stay where they are.
  uint64_t prepended = 0;
};

// A vertical list as large as it is allowed that builds, lays out and paints
// only the rows in view; the mouse wheel scrolls it.
class LazyList : public WidgetBase {
 public:
  explicit LazyList(LazyListOptions options) : options_(std::move(options)) {}
  const LazyListOptions& options() const { return options_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  LazyListOptions options_;
};

class LazyListElement : public Element, public Scrollable {
 public:
  bool scrollBy(double dy) override;
  void paint(Canvas& canvas) const override;
  double scrollOffset() const { return offset_; }
  // The rows built now: [first, first + children().size()).
  size_t firstBuilt() const { return first_; }

 protected:
  std::vector<Widget> buildChildren() override;
  void didUpdateWidget(const Widget& old) override;
  Size performLayout(const Constraints& constraints) override;

 private:
  const LazyListOptions& options() const { return widgetAs<LazyList>().options(); }
  double maxOffset() const;
  // The rows that the view shows at the current offset and height.
  std::pair<size_t, size_t> visibleRows() const;

  double offset_ = 0;
  double height_ = 0;
  size_t first_ = 0;
  size_t end_ = 0;
};

}  // namespace ui
