#include "toolkit/cells/node.h"

#include <algorithm>

namespace cells::detail {

Node::~Node() { dropDependencies(); }

void Node::addWatcher(Watcher& watcher) {
  if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end()) {
    watchers_.push_back(&watcher);
  }
}

void Node::removeWatcher(Watcher& watcher) {
  const auto found = std::find(watchers_.begin(), watchers_.end(), &watcher);
  if (found == watchers_.end()) return;
  if (telling_ > 0) {
    *found = nullptr;
  } else {
    watchers_.erase(found);
  }
}

void Node::watchDependency(Node& dependency) {
  dependency.addWatcher(*this);
  if (std::find(dependencies_.begin(), dependencies_.end(), &dependency) == dependencies_.end()) {
    dependencies_.push_back(&dependency);
  }
}

void Node::dropDependencies() {
  for (Node* dependency : dependencies_) dependency->removeWatcher(*this);
  dependencies_.clear();
}

void Node::notifyWatchers() {
  // A watcher may unwatch others, or start to watch, while it is told: those
  // who left are skipped, those who came hear of the next change.
  struct Telling {
    Node& node;
    explicit Telling(Node& told) : node(told) { ++node.telling_; }
    ~Telling() {
      if (--node.telling_ == 0) std::erase(node.watchers_, nullptr);
    }
  } telling{*this};
  const size_t count = watchers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Watcher* watcher = watchers_[i]) watcher->cellChanged();
  }
}

}  // namespace cells::detail
