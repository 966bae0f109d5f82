#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "toolkit/cells/watcher.h"

namespace cells::detail {

// The live state of one cell inside one scope: who watches it and which
// cells it watched while computing its value.
class Node : public Watcher {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  void addWatcher(Watcher& watcher);
  void removeWatcher(Watcher& watcher);
  void watchDependency(Node& dependency);
  void dropDependencies();
  // The scope is going away as a whole: dependencies may already be gone.
  void forgetDependencies() { dependencies_.clear(); }

  // Start-up values never recompute.
  void cellChanged() override {}

 protected:
  void notifyWatchers();

 private:
  // While watchers are told, one that leaves leaves an empty place.
  std::vector<Watcher*> watchers_;
  int telling_ = 0;
  std::vector<Node*> dependencies_;
};

template <class T>
class ValueNode : public Node {
 public:
  ValueNode() = default;
  explicit ValueNode(T value) : value_(std::move(value)) {}

  const T& value() const { return *value_; }

  // Only a value that differs from the current one (by its own ==, which is
  // identity for pointers) reaches the watchers.
  void assign(T value) {
    if (value_ && *value_ == value) return;
    const bool first = !value_;
    value_ = std::move(value);
    if (!first) notifyWatchers();
  }

 private:
  std::optional<T> value_;
};

}  // namespace cells::detail
