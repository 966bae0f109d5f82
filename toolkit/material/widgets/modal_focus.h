#pragma once

#include <functional>

#include "toolkit/widgets/stateful.h"

namespace ui {

// Holds the keyboard focus while a menu, dialog or page is shown over the
// screen: Escape calls onDismiss, other keys reach nothing below, and the
// focus goes back to where it was when this leaves the tree.
class ModalFocus : public StatefulWidget {
 public:
  ModalFocus(std::function<void()> onDismiss, Widget child)
      : onDismiss_(std::move(onDismiss)), child_(std::move(child)) {}
  const std::function<void()>& onDismiss() const { return onDismiss_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<StateBase> createState() const override;

 private:
  std::function<void()> onDismiss_;
  Widget child_;
};

}  // namespace ui
