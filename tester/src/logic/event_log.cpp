/*
 * Packs events into a bounded queue, storing a small index in place of each key's text.
 */
#include "tester/src/logic/event_log.h"

#include <algorithm>

namespace lumacet {

void EventLog::add(const LoggedKeyEvent& event) {
  if (events_.size() == capacity_) {
    // Only the event goes: keys_ is never trimmed, so indices in the remaining events stay valid.
    events_.pop_front();
    ++dropped_;
  }
  events_.push_back(PackedKeyEvent::pack(event, keyIndex(event.key)));
}

LoggedKeyEvent EventLog::newest(std::size_t index) const {
  // Needs index < size(); with three events, newest(0) reads events_[2].
  const PackedKeyEvent& event = events_[events_.size() - 1 - index];
  return event.unpack(keys_[event.keyIndex()]);
}

uint16_t EventLog::keyIndex(std::string_view key) {
  const auto found = std::find(keys_.begin(), keys_.end(), key);
  if (found != keys_.end()) return static_cast<uint16_t>(found - keys_.begin());
  keys_.push_back(key);
  return static_cast<uint16_t>(keys_.size() - 1);
}

}  // namespace lumacet
