/*
 * Lays the child out with no minimum size, takes all the room on bounded sides and sets the
 * child's offset from the alignment.
 */
#include "toolkit/layout/align.h"

namespace ui {

namespace {

class AlignElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<Align>().child()}; }

  Size performLayout(const Constraints& constraints) override {
    Element* only = child();
    Size inner = only ? only->layout(constraints.loosen()) : Size{};
    // A child of 100 by 40 in a width of 300 and unbounded height gives 300 by 40.
    Size outer = constraints.constrain(
        {constraints.hasBoundedWidth() ? constraints.maxWidth : inner.width,
         constraints.hasBoundedHeight() ? constraints.maxHeight : inner.height});
    if (only) only->setOffset(widgetAs<Align>().alignment().place(outer, inner));
    return outer;
  }
};

}  // namespace

std::unique_ptr<Element> Align::createElement() const { return std::make_unique<AlignElement>(); }

}  // namespace ui
