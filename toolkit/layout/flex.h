#pragma once

#include <vector>

#include "toolkit/widgets/element.h"

namespace ui {

enum class Axis { horizontal, vertical };
enum class MainAxisAlignment { start, center, end, spaceBetween };
enum class CrossAxisAlignment { start, center, end, stretch };
// max: take all the room along the main axis when it is bounded.
enum class MainAxisSize { min, max };

struct FlexOptions {
  MainAxisAlignment main = MainAxisAlignment::start;
  CrossAxisAlignment cross = CrossAxisAlignment::center;
  MainAxisSize size = MainAxisSize::max;
  double spacing = 0;  // between neighbouring children
  friend bool operator==(const FlexOptions&, const FlexOptions&) = default;
};

// Children side by side along an axis. Flexible children share what the
// others leave, in proportion to their flex factors.
class Flex : public WidgetBase {
 public:
  Flex(Axis axis, std::vector<Widget> children, FlexOptions options = {})
      : axis_(axis), children_(std::move(children)), options_(options) {}
  Axis axis() const { return axis_; }
  const std::vector<Widget>& children() const { return children_; }
  const FlexOptions& options() const { return options_; }
  std::unique_ptr<Element> createElement() const override;
  // A board's rows are built anew with each key: the rows whose children
  // all describe the same are kept as they were, and not laid out again.
  bool describesSameAs(const WidgetBase& other) const override;

 private:
  Axis axis_;
  std::vector<Widget> children_;
  FlexOptions options_;
};

class Row : public Flex {
 public:
  explicit Row(std::vector<Widget> children, FlexOptions options = {})
      : Flex(Axis::horizontal, std::move(children), options) {}
};

class Column : public Flex {
 public:
  explicit Column(std::vector<Widget> children, FlexOptions options = {})
      : Flex(Axis::vertical, std::move(children), options) {}
};

enum class FlexFit { loose, tight };

// A child of a row or column that takes a share of the free space: at most
// its share (loose) or exactly its share (tight).
class Flexible : public WidgetBase {
 public:
  explicit Flexible(Widget child, int flex = 1, FlexFit fit = FlexFit::loose)
      : child_(std::move(child)), flex_(flex), fit_(fit) {}
  const Widget& child() const { return child_; }
  int flex() const { return flex_; }
  FlexFit fit() const { return fit_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Widget child_;
  int flex_;
  FlexFit fit_;
};

class Expanded : public Flexible {
 public:
  explicit Expanded(Widget child, int flex = 1)
      : Flexible(std::move(child), flex, FlexFit::tight) {}
};

// Empty space that takes a share of the free space.
class Spacer : public Flexible {
 public:
  explicit Spacer(int flex = 1);
};

}  // namespace ui
