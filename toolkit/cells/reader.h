#pragma once

#include "toolkit/cells/node.h"
#include "toolkit/cells/scope.h"

namespace cells {

// What a cell's build or compute function sees of its scope. Cells it
// watches make it run again when they change.
class Reader {
 public:
  Reader(Scope& scope, detail::Node& self) : scope_(scope), self_(self) {}

  template <class T>
  T watch(const TypedCell<T>& cell) {
    detail::ValueNode<T>& node = scope_.valueNode(cell);
    self_.watchDependency(node);
    return node.value();
  }

  template <class T>
  T read(const TypedCell<T>& cell) {
    return scope_.read(cell);
  }

  template <class C>
  C& controller(const ControllerCell<C>& cell) {
    return scope_.controller(cell);
  }

 private:
  Scope& scope_;
  detail::Node& self_;
};

}  // namespace cells
