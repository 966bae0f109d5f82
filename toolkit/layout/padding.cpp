/*
 * Shrinks the constraints by the insets for the child, then adds the insets back to the child's
 * size.
 */
#include "toolkit/layout/padding.h"

namespace ui {

namespace {

class PaddingElement : public Element {
 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<Padding>().child()}; }

  Size performLayout(const Constraints& constraints) override {
    const EdgeInsets& insets = widgetAs<Padding>().insets();
    Size inner;
    if (Element* only = child()) {
      // A maximum width of 100 with 10 on each side leaves the child 80. Without a child the size
      // is the insets alone.
      inner = only->layout(constraints.deflate(insets));
      only->setOffset({insets.left, insets.top});
    }
    return {inner.width + insets.horizontal(), inner.height + insets.vertical()};
  }
};

}  // namespace

std::unique_ptr<Element> Padding::createElement() const {
  return std::make_unique<PaddingElement>();
}

}  // namespace ui
