#pragma once

#include <string>

namespace ui {

class FocusManager;
class FocusElement;

// Something that can hold the keyboard focus. Owned by a state; it takes
// part in focus once a Focus widget is bound to it.
class FocusNode {
 public:
  explicit FocusNode(std::string debugLabel = {});
  ~FocusNode();
  FocusNode(const FocusNode&) = delete;
  FocusNode& operator=(const FocusNode&) = delete;

  // For debugging output only.
  const std::string& debugLabel() const { return debugLabel_; }
  // True while this node is the focused one and the view has the focus.
  bool hasFocus() const;
  // Takes the focus now, or as soon as a Focus widget binds the node.
  void requestFocus();
  void unfocus();

 private:
  friend class FocusManager;

  std::string debugLabel_;
  FocusManager* manager_ = nullptr;
  FocusElement* element_ = nullptr;
  bool pendingRequest_ = false;
};

}  // namespace ui
