/*
 * Binds a focus node, supplied or the element's own, to a place in the element tree. Mounting
 * attaches the node to the view's focus manager, which then calls back here with focus changes and
 * keys.
 */
#include "toolkit/focus/focus.h"

#include "toolkit/binding/view.h"

namespace ui {

std::unique_ptr<Element> Focus::createElement() const { return std::make_unique<FocusElement>(); }

FocusNode& FocusElement::node() const { return *bound_; }

void FocusElement::focusChanged(bool focused) {
  const auto& callback = widgetAs<Focus>().options().onFocusChange;
  if (callback) callback(focused);
}

KeyResult FocusElement::handleKey(const KeyEvent& event) {
  const auto& handler = widgetAs<Focus>().options().onKey;
  return handler ? handler(*bound_, event) : KeyResult::ignored;
}

void FocusElement::mount(Element* parent, View& view, const Widget& widget) {
  const FocusOptions& options = static_cast<const Focus&>(widget.node()).options();
  bound_ = options.node ? options.node : &ownNode_;
  Element::mount(parent, view, widget);
  // Follows Element::mount because a pending request can make attach call focusChanged at once,
  // which reads this element's widget.
  view.focusManager().attach(*bound_, *this);
  if (options.autofocus) view.focusManager().scheduleAutofocus(*bound_);
}

void FocusElement::unmount() {
  view().focusManager().detach(*bound_);
  Element::unmount();
}

void FocusElement::didUpdateWidget(const Widget& old) {
  (void)old;
  FocusNode* wanted = widgetAs<Focus>().options().node;
  if (!wanted) wanted = &ownNode_;
  if (wanted == bound_) return;
  // Focus does not carry over to the new node: detach clears it without calling onFocusChange.
  view().focusManager().detach(*bound_);
  bound_ = wanted;
  view().focusManager().attach(*bound_, *this);
}

}  // namespace ui
