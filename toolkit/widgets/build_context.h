#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "toolkit/cells/controller_cell.h"
#include "toolkit/cells/scope.h"
#include "toolkit/painting/geometry.h"

namespace ui {

class View;

// What a build sees of its place in the tree and of the state cells.
class BuildContext {
 public:
  // The cell's value; the caller is built again whenever it changes.
  template <class T>
  T watch(const cells::TypedCell<T>& cell) {
    return scope().watch(cell, startWatching());
  }
  // What pick makes of the cell's value; the caller is built again only when
  // that part changes, not on every change of the cell.
  template <class T, class Pick>
  auto select(const cells::TypedCell<T>& cell, Pick pick) {
    auto selection = scope().select(cell, std::move(pick), startWatching());
    auto part = selection->part();
    keepSelection(std::move(selection));
    return part;
  }
  // The cell's value without watching it.
  template <class T>
  T read(const cells::TypedCell<T>& cell) {
    return scope().read(cell);
  }
  // The controller of a controller cell, without watching the cell.
  template <class C>
  C& controller(const cells::ControllerCell<C>& cell) {
    return scope().controller(cell);
  }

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
  virtual cells::Scope& scope() const = 0;
  // The laid-out box in view coordinates, as of the last frame.
  virtual Rect globalBounds() const = 0;

 protected:
  ~BuildContext() = default;
  virtual const void* findInherited(const std::type_info& type, bool depend) = 0;
  virtual cells::Watcher& startWatching() = 0;
  // Until the next build or leaving the tree.
  virtual void keepSelection(std::unique_ptr<cells::Selection> selection) = 0;
};

}  // namespace ui
