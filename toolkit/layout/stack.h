#pragma once

#include <optional>
#include <vector>

#include "toolkit/widgets/element.h"

namespace ui {

// Edges and sizes of a positioned child, in the stack's coordinates.
struct Position {
  std::optional<double> left{};
  std::optional<double> top{};
  std::optional<double> right{};
  std::optional<double> bottom{};
  std::optional<double> width{};
  std::optional<double> height{};
  friend bool operator==(const Position&, const Position&) = default;
};

class Positioned : public WidgetBase {
 public:
  Positioned(Position position, Widget child) : position_(position), child_(std::move(child)) {}
  const Position& position() const { return position_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;
  bool describesSameAs(const WidgetBase& other) const override;

 private:
  Position position_;
  Widget child_;
};

// Children on top of each other, later ones above. The stack is as large
// as its largest unpositioned child (or all the room when it has none);
// it is hit by the pointer only where one of its children is.
class Stack : public WidgetBase {
 public:
  explicit Stack(std::vector<Widget> children, Alignment alignment = Alignment::topLeft)
      : children_(std::move(children)), alignment_(alignment) {}
  const std::vector<Widget>& children() const { return children_; }
  Alignment alignment() const { return alignment_; }
  std::unique_ptr<Element> createElement() const override;
  bool describesSameAs(const WidgetBase& other) const override;

 private:
  std::vector<Widget> children_;
  Alignment alignment_;
};

}  // namespace ui
