#pragma once

#include <type_traits>
#include <utility>

#include "toolkit/cells/node.h"
#include "toolkit/cells/watcher.h"

namespace cells {

// A watch on a part of one cell's value: its watcher hears of a change only
// when that part differs (by its ==). A hundred watchers that each show one
// key of a set are not all built again when one key changes. The watch ends
// when the selection goes.
class Selection : private Watcher {
 public:
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  virtual ~Selection() { node_.removeWatcher(*this); }

 protected:
  Selection(detail::Node& node, Watcher& watcher) : node_(node), watcher_(watcher) {
    node_.addWatcher(*this);
  }
  // Takes the part anew: true when it differs from the last.
  virtual bool partChanged() = 0;

 private:
  void cellChanged() override {
    if (partChanged()) watcher_.cellChanged();
  }

  detail::Node& node_;
  Watcher& watcher_;
};

namespace detail {

template <class T, class Pick>
class PickedSelection : public Selection {
 public:
  // A pick may keep what it saw, to answer the next time sooner.
  using Part = std::decay_t<std::invoke_result_t<Pick&, const T&>>;

  PickedSelection(ValueNode<T>& node, Pick pick, cells::Watcher& watcher)
      : Selection(node, watcher), node_(node), pick_(std::move(pick)), part_(pick_(node.value())) {}

  const Part& part() const { return part_; }

 private:
  bool partChanged() override {
    Part now = pick_(node_.value());
    if (now == part_) return false;
    part_ = std::move(now);
    return true;
  }

  ValueNode<T>& node_;
  Pick pick_;
  Part part_;
};

}  // namespace detail
}  // namespace cells
