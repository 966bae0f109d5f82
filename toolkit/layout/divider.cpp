/*
 * Both dividers share one element template: W supplies the color, and the vertical flag picks
 * which side is 1 thick.
 */
#include "toolkit/layout/divider.h"

namespace ui {

namespace {

template <class W, bool vertical>
class LineElement : public Element {
 public:
  void paint(Canvas& canvas) const override {
    canvas.fill({0, 0, size().width, size().height}, 0, widgetAs<W>().color());
  }

 protected:
  Size performLayout(const Constraints& constraints) override {
    // On an unbounded side biggest() falls back to the minimum, so the line does not become
    // infinitely long.
    Size room = constraints.biggest();
    return vertical ? Size{1, room.height} : Size{room.width, 1};
  }
};

}  // namespace

std::unique_ptr<Element> Divider::createElement() const {
  return std::make_unique<LineElement<Divider, false>>();
}

std::unique_ptr<Element> VerticalDivider::createElement() const {
  return std::make_unique<LineElement<VerticalDivider, true>>();
}

}  // namespace ui
