#include "toolkit/cells/scope.h"

namespace cells {

Scope::Scope(const std::vector<Override>& overrides) {
  for (const Override& override : overrides) nodes_[&override.cell()] = override.makeNode();
}

Scope::~Scope() {
  for (auto& [cell, node] : nodes_) node->forgetDependencies();
}

void Scope::unwatchAll(Watcher& watcher) {
  for (auto& [cell, node] : nodes_) node->removeWatcher(watcher);
}

detail::Node& Scope::node(const CellBase& cell) {
  if (auto found = nodes_.find(&cell); found != nodes_.end()) return *found->second;
  // Making the node may use other cells first, and may throw; only a node
  // that was made completely is kept.
  std::unique_ptr<detail::Node> made = cell.makeNode(*this);
  detail::Node& node = *made;
  nodes_.emplace(&cell, std::move(made));
  return node;
}

}  // namespace cells
