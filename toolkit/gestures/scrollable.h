#pragma once

namespace ui {

// An element that the mouse wheel can scroll.
class Scrollable {
 public:
  // dy > 0 moves the content up. Returns whether anything moved.
  virtual bool scrollBy(double dy) = 0;

 protected:
  ~Scrollable() = default;
};

}  // namespace ui
