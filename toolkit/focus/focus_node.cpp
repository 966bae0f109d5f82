/*
 * Passes focus requests to the manager the node is attached to, and remembers one made while
 * unattached until attach carries it out.
 */
#include "toolkit/focus/focus_node.h"

#include "toolkit/focus/focus_manager.h"

namespace ui {

FocusNode::FocusNode(std::string debugLabel) : debugLabel_(std::move(debugLabel)) {}

FocusNode::~FocusNode() {
  if (manager_) manager_->detach(*this);
}

bool FocusNode::hasFocus() const {
  return manager_ && manager_->focusedNode() == this && manager_->viewFocused();
}

void FocusNode::requestFocus() {
  if (manager_) {
    manager_->requestFocus(*this);
  } else {
    pendingRequest_ = true;
  }
}

void FocusNode::unfocus() {
  // Also cancels a request still waiting for a manager.
  pendingRequest_ = false;
  if (manager_) manager_->unfocus(*this);
}

}  // namespace ui
