#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumacet {

enum class KeyEdge : uint8_t { down, up };

// One key event as the log gives it.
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

// A logged key event in 16 bytes instead of 72: a log of 100,000 events
// would otherwise be most of the program's memory. Times are whole
// microseconds, which is all that the log and the report show; the hold of
// an up and the gap of a down share one field. Beyond its limits a time
// stays at the limit.
class PackedKeyEvent {
 public:
  // About 4.4 years either way.
  static constexpr int64_t timeLimitUs = (int64_t{1} << 47) - 1;
  // About 203 days.
  static constexpr int64_t spanLimitUs = (int64_t{1} << 44) - 1;

  // keyIndex stands for event.key, which the caller keeps.
  static PackedKeyEvent pack(const LoggedKeyEvent& event, uint16_t keyIndex);
  LoggedKeyEvent unpack(std::string_view key) const;
  uint16_t keyIndex() const { return static_cast<uint16_t>(key_); }

 private:
  int64_t timeUs_ : 48;
  uint64_t hid_ : 16;
  int64_t spanUs_ : 45;
  uint64_t key_ : 16;
  uint64_t up_ : 1;
  uint64_t hasSpan_ : 1;
  uint64_t chatter_ : 1;
};

}  // namespace lumacet
