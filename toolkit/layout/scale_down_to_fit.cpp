/*
 * Measures the child without limits, then derives one factor of at most 1 that childScale()
 * reports, while the child's own size stays the natural one.
 */
#include "toolkit/layout/scale_down_to_fit.h"

#include <algorithm>

namespace ui {

namespace {

class ScaleDownElement : public Element {
 public:
  double childScale() const override { return scale_; }

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<ScaleDownToFit>().child()}; }

  Size performLayout(const Constraints& constraints) override {
    Element* only = child();
    if (!only) return constraints.smallest();
    Size natural = only->layout({});
    scale_ = 1;
    // A 400 by 100 child in 200 by 100 gets 0.5 and fills 200 by 50. An unbounded side gives
    // infinity and leaves the factor alone; zero sizes are skipped to avoid dividing by zero.
    if (natural.width > 0) scale_ = std::min(scale_, constraints.maxWidth / natural.width);
    if (natural.height > 0) scale_ = std::min(scale_, constraints.maxHeight / natural.height);
    Size scaled{natural.width * scale_, natural.height * scale_};
    Size outer = constraints.constrain(scaled);
    only->setOffset(Alignment::center.place(outer, scaled));
    return outer;
  }

 private:
  double scale_ = 1;
};

}  // namespace

std::unique_ptr<Element> ScaleDownToFit::createElement() const {
  return std::make_unique<ScaleDownElement>();
}

}  // namespace ui
