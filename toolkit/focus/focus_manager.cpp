/*
 * Tracks one focused node per view and reports gains and losses to the element bound to it.
 * Reports are held back while the view itself lacks focus, though the focused node may still
 * change. Keys start at the focused node's element and climb through its ancestors.
 */
#include "toolkit/focus/focus_manager.h"

#include <algorithm>

#include "toolkit/focus/focus.h"
#include "toolkit/focus/focus_node.h"

namespace ui {

FocusManager::~FocusManager() {
  for (FocusNode* node : attached_) {
    // Nodes may outlive the manager; their destructor would otherwise call detach on it.
    node->manager_ = nullptr;
    node->element_ = nullptr;
  }
}

void FocusManager::attach(FocusNode& node, FocusElement& element) {
  node.manager_ = this;
  node.element_ = &element;
  if (std::find(attached_.begin(), attached_.end(), &node) == attached_.end()) {
    attached_.push_back(&node);
  }
  if (node.pendingRequest_) {
    node.pendingRequest_ = false;
    requestFocus(node);
  }
}

void FocusManager::detach(FocusNode& node) {
  if (focused_ == &node) focused_ = nullptr;
  std::erase(autofocus_, &node);
  std::erase(attached_, &node);
  node.manager_ = nullptr;
  node.element_ = nullptr;
}

void FocusManager::requestFocus(FocusNode& node) {
  if (focused_ == &node) return;
  FocusNode* previous = focused_;
  focused_ = &node;
  // Only recorded for now; setViewFocused(true) reports the gain later.
  if (!viewFocused_) return;
  // focused_ already names the new node here, so the loss callback sees the final state.
  if (previous) notify(previous, false);
  notify(&node, true);
}

void FocusManager::unfocus(FocusNode& node) {
  if (focused_ != &node) return;
  focused_ = nullptr;
  if (viewFocused_) notify(&node, false);
}

void FocusManager::scheduleAutofocus(FocusNode& node) { autofocus_.push_back(&node); }

void FocusManager::applyAutofocus() {
  // The list is emptied first, so nodes scheduled by a focus callback wait for the next call.
  // Earlier entries win: once the first holds the focus, the second is passed over.
  std::vector<FocusNode*> pending = std::move(autofocus_);
  autofocus_.clear();
  for (FocusNode* node : pending) {
    if (!focused_) requestFocus(*node);
  }
}

void FocusManager::setViewFocused(bool focused) {
  if (viewFocused_ == focused) return;
  viewFocused_ = focused;
  if (focused_) notify(focused_, focused);
}

bool FocusManager::dispatchKey(const KeyEvent& event) {
  if (!focused_ || !focused_->element_) return false;
  for (Element* e = focused_->element_; e; e = e->parent()) {
    auto* layer = dynamic_cast<FocusElement*>(e);
    if (layer && layer->handleKey(event) == KeyResult::handled) return true;
  }
  return false;
}

void FocusManager::notify(FocusNode* node, bool focused) {
  if (node->element_) node->element_->focusChanged(focused);
}

}  // namespace ui
