#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/widgets/element.h"

namespace ui {

class OverlayElement;

// Something shown above the page (a menu, a tooltip, a dialog). It fills
// the overlay and is built with a context of its own inside it.
class OverlayEntry {
 public:
  using Builder = std::function<Widget(BuildContext&)>;
  explicit OverlayEntry(Builder builder) : builder_(std::move(builder)) {}

  // Takes the entry off the screen; it cannot be shown again.
  void remove();
  void markNeedsBuild();
  bool shown() const { return overlay_ != nullptr; }

 private:
  friend class OverlayElement;
  friend class OverlayEntryElement;

  Builder builder_;
  OverlayElement* overlay_ = nullptr;
  Element* element_ = nullptr;
  int id_ = 0;
};

// A layer over child that shows entries on top of it, newest on top.
class Overlay : public WidgetBase {
 public:
  explicit Overlay(Widget child) : child_(std::move(child)) {}
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

  // The nearest enclosing overlay; throws std::logic_error when there is none.
  static OverlayElement& of(BuildContext& context);

 private:
  Widget child_;
};

class OverlayElement : public Element {
 public:
  std::shared_ptr<OverlayEntry> insert(OverlayEntry::Builder builder);
  void unmount() override;

 protected:
  std::vector<Widget> buildChildren() override;
  Size performLayout(const Constraints& constraints) override;

 private:
  friend class OverlayEntry;
  void removeEntry(OverlayEntry& entry);

  std::vector<std::shared_ptr<OverlayEntry>> entries_;
  int nextId_ = 0;
};

}  // namespace ui
