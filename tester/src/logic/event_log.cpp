#include "tester/src/logic/event_log.h"

namespace lumacet {

void EventLog::add(const LoggedKeyEvent& event) {
  if (events_.size() == capacity_) {
    events_.pop_front();
    ++dropped_;
  }
  events_.push_back(event);
}

const LoggedKeyEvent& EventLog::newest(std::size_t index) const {
  return events_[events_.size() - 1 - index];
}

}  // namespace lumacet
