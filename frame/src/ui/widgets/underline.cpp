#include "frame/src/ui/widgets/underline.h"

namespace morvek {

namespace {

// The line sits in the descent of the text, one pixel above the box's bottom.
constexpr double lift = 2;

class UnderlineElement : public ui::Element {
 protected:
  std::vector<ui::Widget> buildChildren() override { return {widgetAs<Underline>().child()}; }

  void paint(ui::Canvas& canvas) const override {
    paintChildren(canvas);
    const ui::Size box = size();
    canvas.fill({0, box.height - lift, box.width, 1}, 0, widgetAs<Underline>().color());
  }
};

}  // namespace

std::unique_ptr<ui::Element> Underline::createElement() const {
  return std::make_unique<UnderlineElement>();
}

}  // namespace morvek
