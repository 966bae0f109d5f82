#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "toolkit/cells/cell.h"
#include "toolkit/cells/node.h"
#include "toolkit/cells/selection.h"
#include "toolkit/cells/watcher.h"

namespace cells {

template <class C>
class ControllerCell;

// The container that holds the values of all cells for one app root.
class Scope {
 public:
  explicit Scope(const std::vector<Override>& overrides = {});
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  template <class T>
  T read(const TypedCell<T>& cell) {
    return valueNode(cell).value();
  }

  // The watcher hears of every later change until it unwatches.
  template <class T>
  T watch(const TypedCell<T>& cell, Watcher& watcher) {
    detail::ValueNode<T>& node = valueNode(cell);
    node.addWatcher(watcher);
    return node.value();
  }

  // A selection of what pick makes of the cell's value, which tells watcher
  // when that part changes, for as long as it lives.
  template <class T, class Pick>
  std::unique_ptr<detail::PickedSelection<T, Pick>> select(const TypedCell<T>& cell, Pick pick,
                                                           Watcher& watcher) {
    return std::make_unique<detail::PickedSelection<T, Pick>>(valueNode(cell), std::move(pick),
                                                              watcher);
  }

  template <class C>
  C& controller(const ControllerCell<C>& cell) {
    return cell.controllerOf(node(cell));
  }

  void unwatchAll(Watcher& watcher);

 private:
  friend class Reader;

  detail::Node& node(const CellBase& cell);

  template <class T>
  detail::ValueNode<T>& valueNode(const TypedCell<T>& cell) {
    return static_cast<detail::ValueNode<T>&>(node(cell));
  }

  std::unordered_map<const CellBase*, std::unique_ptr<detail::Node>> nodes_;
};

}  // namespace cells
