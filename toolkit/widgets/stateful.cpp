/*
 * Ties a state object to an element: mounting creates and links the state, the first build runs
 * initState before build, and dispose runs once the children have left.
 */
#include "toolkit/widgets/stateful.h"

namespace ui {

class StatefulElement : public Element {
 public:
  void mount(Element* parent, View& view, const Widget& widget) override {
    state_ = static_cast<const StatefulWidget&>(widget.node()).createState();
    state_->element_ = this;
    mounting_ = true;
    Element::mount(parent, view, widget);
  }

 protected:
  void willLeave() override { state_->dispose(); }

  std::vector<Widget> buildChildren() override {
    if (mounting_) {
      // initState runs with the element in the tree, so it may look around.
      mounting_ = false;
      state_->initState();
    }
    return {state_->build(*this)};
  }

  void didUpdateWidget(const Widget& old) override { state_->widgetChanged(old.node()); }

 private:
  std::unique_ptr<StateBase> state_;
  bool mounting_ = false;
};

// While the state has no element yet, as in its constructor, change still runs and only the
// rebuild is skipped.
void StateBase::setState(const std::function<void()>& change) {
  if (change) change();
  if (element_) element_->markNeedsBuild();
}

BuildContext& StateBase::context() const { return *element_; }

// element_ is linked before the base mount, so the pointer alone does not prove that the element
// is mounted.
bool StateBase::mounted() const { return element_ && element_->mounted(); }

std::unique_ptr<Element> StatefulWidget::createElement() const {
  return std::make_unique<StatefulElement>();
}

}  // namespace ui
