#include "toolkit/material/widgets/modal_focus.h"

#include "toolkit/binding/view.h"
#include "toolkit/focus/focus.h"

namespace ui {

namespace {

constexpr uint32_t escapeUsage = 0x29;

// Whether node is still bound somewhere under element: a node that left
// the tree may be gone.
bool boundUnder(const Element& element, const FocusNode* node) {
  auto* focus = dynamic_cast<const FocusElement*>(&element);
  if (focus && &focus->node() == node) return true;
  for (const auto& child : element.children()) {
    if (boundUnder(*child, node)) return true;
  }
  return false;
}

class ModalFocusState : public State<ModalFocus> {
 public:
  void initState() override {
    view_ = &context().view();
    previous_ = view_->focusManager().focusedNode();
    node_.requestFocus();
  }

  void dispose() override {
    View& view = *view_;
    // Only when the focus went with this layer: a newer owner keeps it.
    if (!previous_ || view.focusManager().focusedNode()) return;
    if (view.rootElement() && boundUnder(*view.rootElement(), previous_)) {
      previous_->requestFocus();
    }
  }

  Widget build(BuildContext&) override {
    FocusOptions options;
    options.node = &node_;
    options.onKey = [this](FocusNode&, const KeyEvent& event) {
      if ((event.usage & 0xFFFF) != escapeUsage) {
        return widget().onKey() ? widget().onKey()(event) : KeyResult::ignored;
      }
      if (event.kind == KeyKind::down && widget().onDismiss()) widget().onDismiss()();
      return KeyResult::handled;
    };
    return Focus(std::move(options), widget().child());
  }

 private:
  View* view_ = nullptr;  // the context no longer knows it in dispose
  FocusNode node_{"modal"};
  FocusNode* previous_ = nullptr;
};

}  // namespace

std::unique_ptr<StateBase> ModalFocus::createState() const {
  return std::make_unique<ModalFocusState>();
}

}  // namespace ui
