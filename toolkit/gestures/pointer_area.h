#pragma once

#include <functional>

#include "toolkit/widgets/element.h"

namespace ui {

enum class Cursor { basic, click };

struct PointerHandlers {
  // A primary press and release both inside the area.
  std::function<void()> onTap{};
  // The pointer entered (true) or left (false) the area.
  std::function<void(bool)> onHover{};
  // The primary button went down inside the area (true) and came up or the
  // press was abandoned (false).
  std::function<void(bool)> onPress{};
  // Shown while the pointer is over the area (click: the pointing hand).
  Cursor cursor = Cursor::basic;
};

// Taps, hover and press over the laid-out area of child. The innermost
// area under the pointer that listens for taps or presses takes the press.
class PointerArea : public WidgetBase {
 public:
  PointerArea(PointerHandlers handlers, Widget child)
      : handlers_(std::move(handlers)), child_(std::move(child)) {}
  const PointerHandlers& handlers() const { return handlers_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  PointerHandlers handlers_;
  Widget child_;
};

class PointerAreaElement : public Element {
 public:
  const PointerHandlers& handlers() const { return widgetAs<PointerArea>().handlers(); }
  void unmount() override;

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<PointerArea>().child()}; }
};

// Lets nothing below child be hit by the pointer.
class IgnorePointer : public WidgetBase {
 public:
  explicit IgnorePointer(Widget child) : child_(std::move(child)) {}
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  Widget child_;
};

}  // namespace ui
