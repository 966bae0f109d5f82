#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

namespace lumacet {

enum class KeyEdge : uint8_t { down, up };

// One key event as the log keeps it.
struct LoggedKeyEvent {
  // Since the test started.
  double timeMs = 0;
  std::string_view key;
  int hid = 0;
  KeyEdge edge = KeyEdge::down;
  // On an up: how long the key was held.
  std::optional<double> holdMs;
  // On a down: since the key's previous release.
  std::optional<double> gapMs;
  bool chatter = false;
};

// The events of a test, oldest dropped first once it holds `capacity`.
// Events are added in place and never moved, so a long test costs neither a
// copy of the log nor memory beyond the bound.
class EventLog {
 public:
  static constexpr std::size_t defaultCapacity = 100'000;

  // At least one.
  explicit EventLog(std::size_t capacity = defaultCapacity) : capacity_(capacity) {}

  void add(const LoggedKeyEvent& event);

  std::size_t size() const { return events_.size(); }
  std::size_t capacity() const { return capacity_; }
  // Events that no longer fit and were let go.
  uint64_t dropped() const { return dropped_; }
  // 0 is the newest event, size() - 1 the oldest still kept.
  const LoggedKeyEvent& newest(std::size_t index) const;

 private:
  std::size_t capacity_;
  std::deque<LoggedKeyEvent> events_;
  uint64_t dropped_ = 0;
};

}  // namespace lumacet
