#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "toolkit/painting/geometry.h"

namespace ui {

class View;

// What a build sees of its place in the tree.
class BuildContext {
 public:
  // The value of the nearest enclosing Inherited<T>; the caller is built
  // again whenever that value changes.
  template <class T>
  const T& dependOn() {
    const void* found = findInherited(typeid(T), true);
    if (!found) throw std::logic_error(std::string("no enclosing value of ") + typeid(T).name());
    return *static_cast<const T*>(found);
  }
  // The same without the dependency; null when there is none.
  template <class T>
  const T* find() {
    return static_cast<const T*>(findInherited(typeid(T), false));
  }

  virtual View& view() const = 0;
  // The laid-out box in view coordinates, as of the last frame.
  virtual Rect globalBounds() const = 0;

 protected:
  ~BuildContext() = default;
  virtual const void* findInherited(const std::type_info& type, bool depend) = 0;
};

}  // namespace ui
