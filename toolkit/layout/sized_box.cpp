/*
 * Tightens the incoming constraints by the box's optional width and height, then takes the size of
 * the child laid out under them, or their smallest size when there is no child.
 */
#include "toolkit/layout/sized_box.h"

namespace ui {

namespace {

class SizedBoxElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<SizedBox>().child()}; }

  Size performLayout(const Constraints& constraints) override {
    const BoxSize& box = widgetAs<SizedBox>().boxSize();
    Constraints inner = constraints.tighten(box.width, box.height);
    if (Element* only = child()) {
      only->setOffset({});
      return only->layout(inner);
    }
    return inner.smallest();
  }
};

}  // namespace

bool SizedBox::describesSameAs(const WidgetBase& other) const {
  // The cast is unchecked, so other must already be known to be a SizedBox.
  const SizedBox& box = static_cast<const SizedBox&>(other);
  return box.size_ == size_ && box.child_.sameAs(child_);
}

std::unique_ptr<Element> SizedBox::createElement() const {
  return std::make_unique<SizedBoxElement>();
}

}  // namespace ui
