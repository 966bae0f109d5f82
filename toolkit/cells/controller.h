#pragma once

#include <utility>

#include "toolkit/cells/node.h"

namespace cells {

class Scope;

namespace detail {
template <class C>
class ControllerNode;
}

// Base of the logic behind a controller cell. The derived class gives
// `T build(cells::Reader&)` for the first value; its operations change the
// value with setState.
template <class T>
class Controller {
 public:
  using Value = T;

  Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

 protected:
  ~Controller() = default;

  const T& state() const { return node_->value(); }
  void setState(T value) { node_->assign(std::move(value)); }
  // Other cells, read without watching.
  Scope& scope() const { return *scope_; }

 private:
  template <class C>
  friend class detail::ControllerNode;

  detail::ValueNode<T>* node_ = nullptr;
  Scope* scope_ = nullptr;
};

}  // namespace cells
