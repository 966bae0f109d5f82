#pragma once

#include <chrono>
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
  // A secondary press and release both inside the area.
  std::function<void()> onSecondaryTap{};
  // The primary button held for longPressDuration without moving more than
  // longPressSlop; the press then makes no tap.
  std::function<void()> onLongPress{};
  // Shown while the pointer is over the area (click: the pointing hand).
  Cursor cursor = Cursor::basic;
};

inline constexpr std::chrono::milliseconds longPressDuration{500};
inline constexpr double longPressSlop = 8;  // logical pixels

// Taps, hover and press over the laid-out area of child. For each gesture
// the innermost area under the pointer that listens for it takes the press:
// a long press on an area inside a tap area ends that tap.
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
