#pragma once

namespace cells {

// Something that wants to hear when a cell it watches gets a different value:
// a toolkit element (which then rebuilds) or another cell (which recomputes).
class Watcher {
 public:
  virtual void cellChanged() = 0;

 protected:
  ~Watcher() = default;
};

}  // namespace cells
