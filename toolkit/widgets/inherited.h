#pragma once

#include <typeinfo>

#include "toolkit/widgets/element.h"

namespace ui {

// Offers value to every descendant that calls context.dependOn<T>(); those
// are built again when a new Inherited<T> brings a value that differs.
template <class T>
class Inherited : public WidgetBase {
 public:
  Inherited(T value, Widget child) : value_(std::move(value)), child_(std::move(child)) {}
  const T& value() const { return value_; }
  const Widget& child() const { return child_; }
  std::unique_ptr<Element> createElement() const override;

 private:
  T value_;
  Widget child_;
};

template <class T>
class InheritedElement : public InheritedElementBase {
 public:
  const std::type_info& valueType() const override { return typeid(T); }
  const void* value() const override { return &widgetAs<Inherited<T>>().value(); }

 protected:
  std::vector<Widget> buildChildren() override { return {widgetAs<Inherited<T>>().child()}; }
  void didUpdateWidget(const Widget& old) override {
    if (!(static_cast<const Inherited<T>&>(old.node()).value() ==
          widgetAs<Inherited<T>>().value())) {
      notifyDependents();
    }
  }
};

template <class T>
std::unique_ptr<Element> Inherited<T>::createElement() const {
  return std::make_unique<InheritedElement<T>>();
}

}  // namespace ui
