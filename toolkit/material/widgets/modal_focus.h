#pragma once

#include <functional>

#include "toolkit/focus/key_event.h"
#include "toolkit/widgets/stateful.h"

namespace ui {

// Holds the keyboard focus while a menu, dialog or page is shown over the
// screen: Escape calls onDismiss, other keys go to onKey and never to the
// screen below, and the focus goes back to where it was when this leaves
// the tree.
class ModalFocus : public StatefulWidget {
 public:
  using KeyHandler = std::function<KeyResult(const KeyEvent&)>;

  ModalFocus(std::function<void()> onDismiss, Widget child, KeyHandler onKey = {})
      : onDismiss_(std::move(onDismiss)), child_(std::move(child)), onKey_(std::move(onKey)) {}
  const std::function<void()>& onDismiss() const { return onDismiss_; }
  const Widget& child() const { return child_; }
  const KeyHandler& onKey() const { return onKey_; }
  std::unique_ptr<StateBase> createState() const override;

 private:
  std::function<void()> onDismiss_;
  Widget child_;
  KeyHandler onKey_;
};

}  // namespace ui
