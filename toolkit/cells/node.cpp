#include "toolkit/cells/node.h"

#include <algorithm>

namespace cells::detail {

Node::~Node() { dropDependencies(); }

void Node::addWatcher(Watcher& watcher) {
  if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end()) {
    watchers_.push_back(&watcher);
  }
}

void Node::removeWatcher(Watcher& watcher) { std::erase(watchers_, &watcher); }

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
  // A watcher may unwatch others while it is told, so walk a snapshot and
  // skip anyone who left in the meantime.
  const std::vector<Watcher*> snapshot = watchers_;
  for (Watcher* watcher : snapshot) {
    if (std::find(watchers_.begin(), watchers_.end(), watcher) != watchers_.end()) {
      watcher->cellChanged();
    }
  }
}

}  // namespace cells::detail
