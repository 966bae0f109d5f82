/*
 * Keeps a controller inside a scope's node and publishes what its build returns as the cell's
 * value. The scope calls makeNode on first use; later values come from setState or from build
 * running again after a watched cell changes. Both paths go through assign, so an equal value
 * reaches no watcher.
 */
#pragma once

#include <concepts>
#include <memory>

#include "toolkit/cells/cell.h"
#include "toolkit/cells/controller.h"
#include "toolkit/cells/node.h"
#include "toolkit/cells/reader.h"
#include "toolkit/cells/scope.h"

namespace cells {

template <class C>
concept ControllerType = std::derived_from<C, Controller<typename C::Value>> &&
    requires(C c, Reader& reader) {
  { c.build(reader) } -> std::convertible_to<typename C::Value>;
};

namespace detail {

template <class C>
class ControllerNode : public ValueNode<typename C::Value> {
 public:
  explicit ControllerNode(Scope& scope) : scope_(scope) {
    Controller<typename C::Value>& base = controller_;
    base.node_ = this;
    base.scope_ = &scope;
    // Runs after both pointers are set, because build may already use scope(). state() has no
    // value to return until this first assign.
    this->assign(build());
  }

  C& controller() { return controller_; }

  // A cell that build watched has changed: build again, same controller.
  void cellChanged() override { this->assign(build()); }

 private:
  typename C::Value build() {
    // Each build watches afresh, so a cell read only in a branch no longer taken stops triggering
    // rebuilds.
    this->dropDependencies();
    Reader reader(scope_, *this);
    return controller_.build(reader);
  }

  Scope& scope_;
  C controller_;
};

}  // namespace detail

// A cell whose value is made by C::build and changed only by C's operations.
template <class C>
class ControllerCell : public TypedCell<typename C::Value> {
 public:
  static_assert(ControllerType<C>);

  constexpr explicit ControllerCell(const char* name) : TypedCell<typename C::Value>(name) {}

  std::unique_ptr<detail::Node> makeNode(Scope& scope) const override {
    return std::make_unique<detail::ControllerNode<C>>(scope);
  }

 private:
  friend class Scope;

  // The cast relies on the scope holding a ControllerNode<C> under this cell, as makeNode creates.
  C& controllerOf(detail::Node& node) const {
    return static_cast<detail::ControllerNode<C>&>(node).controller();
  }
};

}  // namespace cells
