#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ui {

class Element;

// An immutable description of a piece of the screen. Concrete widgets derive
// from it and are passed around as Widget values.
class WidgetBase {
 public:
  virtual ~WidgetBase() = default;
  virtual std::unique_ptr<Element> createElement() const = 0;
  // Whether other, of the same type, describes exactly what this does: its
  // element then keeps what it built. Worth saying for widgets built anew
  // often with the same content and a large subtree.
  virtual bool describesSameAs(const WidgetBase& other) const {
    (void)other;
    return false;
  }
};

// A shared handle to a widget plus an optional key. Between two builds an
// element is kept for the widget of the same type at the same position among
// its siblings or, when keyed, with the same key.
class Widget {
 public:
  Widget() = default;
  template <class W>
  requires std::derived_from<std::decay_t<W>, WidgetBase> Widget(W&& widget)
      : node_(std::make_shared<std::decay_t<W>>(std::forward<W>(widget))) {}

  Widget withKey(std::string key) const {
    Widget copy = *this;
    copy.key_ = std::move(key);
    return copy;
  }
  const std::string& key() const { return key_; }
  const WidgetBase& node() const { return *node_; }
  // The same widget, or one of the same type that describes the same.
  bool sameAs(const Widget& other) const {
    return key_ == other.key_ && (node_ == other.node_ ||
                                  (node_ && other.node_ && typeid(*node_) == typeid(*other.node_) &&
                                   node_->describesSameAs(*other.node_)));
  }
  bool canUpdate(const Widget& other) const {
    return key_ == other.key_ && typeid(*node_) == typeid(*other.node_);
  }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  std::shared_ptr<const WidgetBase> node_;
  std::string key_;
};

// Whether each widget of one list describes the same as the other's at its
// place.
inline bool sameWidgets(const std::vector<Widget>& one, const std::vector<Widget>& other) {
  return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                    [](const Widget& a, const Widget& b) { return a.sameAs(b); });
}

// child with a key (see Widget).
inline Widget keyed(std::string key, Widget child) { return child.withKey(std::move(key)); }

}  // namespace ui
