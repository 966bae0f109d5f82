/*
 * Elements that paint a decoration behind a child or clip the child to rounded corners. Both keep
 * the base layout, so they take the child's size, and both paint from their own origin because the
 * parent has already moved the canvas.
 */
#include "toolkit/widgets/decorated_box.h"

namespace ui {

namespace {

class DecoratedBoxElement : public Element {
 public:
  void paint(Canvas& canvas) const override {
    widgetAs<DecoratedBox>().decoration().paint(canvas, {0, 0, size().width, size().height});
    paintChildren(canvas);
  }

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<DecoratedBox>().child()}; }
};

class ClipRoundedElement : public Element {
 public:
  void paint(Canvas& canvas) const override {
    canvas.save();
    // Must come between save and restore, or the clip would also cut what is painted after this
    // element.
    canvas.clip({0, 0, size().width, size().height}, widgetAs<ClipRounded>().radius());
    paintChildren(canvas);
    canvas.restore();
  }

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<ClipRounded>().child()}; }
};

}  // namespace

std::unique_ptr<Element> DecoratedBox::createElement() const {
  return std::make_unique<DecoratedBoxElement>();
}

std::unique_ptr<Element> ClipRounded::createElement() const {
  return std::make_unique<ClipRoundedElement>();
}

}  // namespace ui
