#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "toolkit/cells/cell.h"
#include "toolkit/cells/node.h"

namespace cells {

// A value that exists only when start-up supplies it to the scope.
template <class T>
class StartupCell : public TypedCell<T> {
 public:
  constexpr explicit StartupCell(const char* name) : TypedCell<T>(name) {}

  Override withValue(T value) const {
    return Override(*this, [value] { return std::make_unique<detail::ValueNode<T>>(value); });
  }

  std::unique_ptr<detail::Node> makeNode(Scope&) const override {
    throw std::logic_error(std::string(this->name()) +
                           " must be overridden by MorvekBootstrap.run");
  }
};

}  // namespace cells
