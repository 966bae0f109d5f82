/*
 * Creates the elements for pointer areas and for layers that block the pointer, and has the router
 * forget an area before it unmounts.
 */
#include "toolkit/gestures/pointer_area.h"

#include "toolkit/binding/view.h"

namespace ui {

namespace {

class IgnorePointerElement : public Element {
 public:
  // Never asks the child, so the whole subtree is left out of hit testing.
  bool hitTest(Offset, std::vector<Element*>&) override { return false; }

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<IgnorePointer>().child()}; }
};

}  // namespace

std::unique_ptr<Element> PointerArea::createElement() const {
  return std::make_unique<PointerAreaElement>();
}

void PointerAreaElement::unmount() {
  view().pointerRouter().forget(*this);
  Element::unmount();
}

std::unique_ptr<Element> IgnorePointer::createElement() const {
  return std::make_unique<IgnorePointerElement>();
}

}  // namespace ui
