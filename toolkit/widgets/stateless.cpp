/*
 * Runs a stateless widget's build with the element itself as context and makes the result its one
 * child.
 */
#include "toolkit/widgets/stateless.h"

namespace ui {

namespace {

class StatelessElement : public Element {
 public:
 protected:
  std::vector<Widget> buildChildren() override {
    return {widgetAs<StatelessWidget>().build(*this)};
  }
};

}  // namespace

std::unique_ptr<Element> StatelessWidget::createElement() const {
  return std::make_unique<StatelessElement>();
}

}  // namespace ui
