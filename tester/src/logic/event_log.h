#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "tester/src/logic/packed_key_event.h"

namespace lumacet {

// The events of a test, oldest dropped first once it holds `capacity`.
// Events are added in place and never moved, so a long test costs neither a
// copy of the log nor memory beyond the bound; each is kept packed in 16
// bytes, so a full log takes about 1.6 MB.
class EventLog {
 public:
  static constexpr std::size_t defaultCapacity = 100'000;

  // At least one.
  explicit EventLog(std::size_t capacity = defaultCapacity) : capacity_(capacity) {}

  // The event's key must outlive the log.
  void add(const LoggedKeyEvent& event);

  std::size_t size() const { return events_.size(); }
  std::size_t capacity() const { return capacity_; }
  // Events that no longer fit and were let go.
  uint64_t dropped() const { return dropped_; }
  // 0 is the newest event, size() - 1 the oldest still kept.
  LoggedKeyEvent newest(std::size_t index) const;

 private:
  uint16_t keyIndex(std::string_view key);

  std::size_t capacity_;
  std::deque<PackedKeyEvent> events_;
  // Every key the log has seen, in the order seen: the board's keys, so few.
  std::vector<std::string_view> keys_;
  uint64_t dropped_ = 0;
};

}  // namespace lumacet
