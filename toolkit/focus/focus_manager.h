#pragma once

#include <vector>

#include "toolkit/focus/key_event.h"

namespace ui {

class FocusNode;
class FocusElement;

// Which node has the keyboard focus, and where key events go. One per view.
class FocusManager {
 public:
  ~FocusManager();

  FocusNode* focusedNode() const { return focused_; }
  bool viewFocused() const { return viewFocused_; }

  void attach(FocusNode& node, FocusElement& element);
  // Drops the node silently: a node leaving the tree gets no loss report.
  void detach(FocusNode& node);
  void requestFocus(FocusNode& node);
  void unfocus(FocusNode& node);

  // Autofocus waits for the end of the build that mounted the node.
  void scheduleAutofocus(FocusNode& node);
  bool hasPendingAutofocus() const { return !autofocus_.empty(); }
  void applyAutofocus();

  // The view's own focus: its loss and regain reach the focused node.
  void setViewFocused(bool focused);

  // From the focused node outwards until a handler answers handled.
  bool dispatchKey(const KeyEvent& event);

 private:
  void notify(FocusNode* node, bool focused);

  FocusNode* focused_ = nullptr;
  bool viewFocused_ = true;
  std::vector<FocusNode*> autofocus_;
  std::vector<FocusNode*> attached_;
};

}  // namespace ui
