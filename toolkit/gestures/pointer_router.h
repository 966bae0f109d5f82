#pragma once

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

  View& view_;
  std::vector<PointerAreaElement*> hovered_;
  PointerAreaElement* pressed_ = nullptr;
  Cursor cursor_ = Cursor::basic;
};

}  // namespace ui
