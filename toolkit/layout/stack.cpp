/*
 * Lays out a stack in two passes. The first sizes the unpositioned children under loosened
 * constraints and derives the stack's own size from them. The second places those children by the
 * alignment and lays out the positioned ones, whose edges can be resolved only once the stack's
 * size is known.
 */
#include "toolkit/layout/stack.h"

#include <algorithm>

namespace ui {

namespace {

class PositionedElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<Positioned>().child()}; }
};

// One axis of a positioned child: its constraint and its start.
struct Span {
  double min = 0;
  double max = unbounded;
};

// Two edges win over an extent: start 10, end 20 and room 100 fix the length at 70, and it stops
// at 0 when the edges leave no space. Without both edges or an extent, the child's length is
// unbounded on this axis.
Span spanOf(std::optional<double> start, std::optional<double> end, std::optional<double> extent,
            double room) {
  if (start && end) {
    double length = std::max(0.0, room - *start - *end);
    return {length, length};
  }
  if (extent) return {*extent, *extent};
  return {};
}

// start wins over end when both are given. With only end 20, length 30 and room 100, the child
// starts at 50.
double startOf(std::optional<double> start, std::optional<double> end, double length, double room,
               double aligned) {
  if (start) return *start;
  if (end) return room - *end - length;
  return aligned;
}

class StackElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override { return widgetAs<Stack>().children(); }
  bool hitsOwnArea() const override { return false; }

  Size performLayout(const Constraints& constraints) override {
    Size largest;
    bool anyUnpositioned = false;
    for (const auto& child : children()) {
      // Positioned children wait for the second pass and add nothing to the stack's size.
      if (dynamic_cast<const Positioned*>(&child->widget().node())) continue;
      anyUnpositioned = true;
      Size size = child->layout(constraints.loosen());
      // Width and height may come from different children: 50x20 and 30x40 give 50x40.
      largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    Size outer = anyUnpositioned ? constraints.constrain(largest) : constraints.biggest();
    Alignment alignment = widgetAs<Stack>().alignment();
    for (const auto& child : children()) {
      auto* positioned = dynamic_cast<const Positioned*>(&child->widget().node());
      if (!positioned) {
        child->setOffset(alignment.place(outer, child->size()));
        continue;
      }
      const Position& p = positioned->position();
      Span horizontal = spanOf(p.left, p.right, p.width, outer.width);
      Span vertical = spanOf(p.top, p.bottom, p.height, outer.height);
      Size size = child->layout({horizontal.min, horizontal.max, vertical.min, vertical.max});
      Offset aligned = alignment.place(outer, size);
      child->setOffset({startOf(p.left, p.right, size.width, outer.width, aligned.x),
                        startOf(p.top, p.bottom, size.height, outer.height, aligned.y)});
    }
    return outer;
  }
};

}  // namespace

bool Positioned::describesSameAs(const WidgetBase& other) const {
  const Positioned& positioned = static_cast<const Positioned&>(other);
  return positioned.position_ == position_ && positioned.child_.sameAs(child_);
}

bool Stack::describesSameAs(const WidgetBase& other) const {
  const Stack& stack = static_cast<const Stack&>(other);
  return stack.alignment_ == alignment_ && sameWidgets(stack.children_, children_);
}

std::unique_ptr<Element> Positioned::createElement() const {
  return std::make_unique<PositionedElement>();
}

std::unique_ptr<Element> Stack::createElement() const { return std::make_unique<StackElement>(); }

}  // namespace ui
