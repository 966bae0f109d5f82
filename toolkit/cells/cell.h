#pragma once

#include <functional>
#include <memory>

#include "toolkit/cells/node.h"

namespace cells {

class Scope;

// A cell is a global constant: its identity is its address, its live state is
// a node in each scope that uses it.
class CellBase {
 public:
  constexpr explicit CellBase(const char* name) : name_(name) {}
  CellBase(const CellBase&) = delete;
  CellBase& operator=(const CellBase&) = delete;

  const char* name() const { return name_; }

  // Called on the cell's first use in a scope that holds no node for it.
  virtual std::unique_ptr<detail::Node> makeNode(Scope& scope) const = 0;

 protected:
  ~CellBase() = default;

 private:
  const char* name_;
};

template <class T>
class TypedCell : public CellBase {
 public:
  using Value = T;
  using CellBase::CellBase;

 protected:
  ~TypedCell() = default;
};

// A start-up value for one cell, given to a scope when it is made.
class Override {
 public:
  Override(const CellBase& cell, std::function<std::unique_ptr<detail::Node>()> makeNode)
      : cell_(&cell), makeNode_(std::move(makeNode)) {}

  const CellBase& cell() const { return *cell_; }
  std::unique_ptr<detail::Node> makeNode() const { return makeNode_(); }

 private:
  const CellBase* cell_;
  std::function<std::unique_ptr<detail::Node>()> makeNode_;
};

}  // namespace cells
