/*
 * Computes a cell's value with a plain function and keeps it in a scope's node. The function runs
 * when the node is made and again whenever a cell it watched changes; dependants hear of it only
 * if the result differs.
 */
#pragma once

#include <memory>

#include "toolkit/cells/cell.h"
#include "toolkit/cells/node.h"
#include "toolkit/cells/reader.h"
#include "toolkit/cells/scope.h"

namespace cells {

template <class T>
using Compute = T (*)(Reader&);

namespace detail {

template <class T>
class DerivedNode : public ValueNode<T> {
 public:
  DerivedNode(Scope& scope, Compute<T> compute) : scope_(scope), compute_(compute) {
    this->assign(computeValue());
  }

  void cellChanged() override { this->assign(computeValue()); }

 private:
  T computeValue() {
    // Dependencies are collected anew on each run: if this run watches A but not B, later changes
    // of B no longer recompute the value.
    this->dropDependencies();
    Reader reader(scope_, *this);
    return compute_(reader);
  }

  Scope& scope_;
  Compute<T> compute_;
};

}  // namespace detail

// A cell computed from the cells that its function watches.
template <class T>
class DerivedCell : public TypedCell<T> {
 public:
  constexpr DerivedCell(const char* name, Compute<T> compute)
      : TypedCell<T>(name), compute_(compute) {}

  std::unique_ptr<detail::Node> makeNode(Scope& scope) const override {
    return std::make_unique<detail::DerivedNode<T>>(scope, compute_);
  }

 private:
  Compute<T> compute_;
};

}  // namespace cells
