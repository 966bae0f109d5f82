#pragma once

#include <optional>

#include "toolkit/widgets/element.h"

namespace ui {

struct BoxSize {
  std::optional<double> width{};
  std::optional<double> height{};
  friend bool operator==(const BoxSize&, const BoxSize&) = default;
};

// Fixes the given sides of its child (or of empty space) to exact lengths.
class SizedBox : public WidgetBase {
 public:
  explicit SizedBox(BoxSize size, Widget child = {}) : size_(size), child_(std::move(child)) {}
  const BoxSize& boxSize() const { return size_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;
  bool describesSameAs(const WidgetBase& other) const override;

 private:
  BoxSize size_;
  Widget child_;
};

}  // namespace ui
