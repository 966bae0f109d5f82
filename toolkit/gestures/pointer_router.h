#pragma once

#include <memory>
#include <vector>

#include "engine/module_abi.h"
#include "toolkit/gestures/pointer_area.h"

namespace ui {

class View;

// Turns the engine's pointer events into taps, hover changes, presses,
// wheel scrolling and the cursor shape, using the last frame's layout.
class PointerRouter {
 public:
  explicit PointerRouter(View& view) : view_(view) {}

  void handle(const EnginePointerEvent& event, Element* root);
  // An area leaving the tree is no longer hovered or pressed.
  void forget(const Element& element);

 private:
  void updateHover(const std::vector<Element*>& path);
  void updateCursor(const std::vector<Element*>& path);
  void endPress(const std::vector<Element*>* path);
  void startLongPress(const std::vector<Element*>& path, Offset at);
  void longPressDue(int press);
  void handleSecondary(const EnginePointerEvent& event, const std::vector<Element*>& path);

  View& view_;
  std::vector<PointerAreaElement*> hovered_;
  PointerAreaElement* pressed_ = nullptr;
  PointerAreaElement* secondaryPressed_ = nullptr;
  // The area waiting for its long press, where the press began, and which
  // press it is: a task that comes late for an earlier one does nothing.
  PointerAreaElement* longPressed_ = nullptr;
  Offset longPressStart_;
  int press_ = 0;
  // Lets the delayed task see whether the router still exists.
  std::shared_ptr<PointerRouter*> self_ = std::make_shared<PointerRouter*>(this);
  Cursor cursor_ = Cursor::basic;
};

}  // namespace ui
