#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tester/src/logic/event_log.h"

namespace lumacet {

// One key's figures since the test started.
struct KeyTimings {
  int presses = 0;
  // Down to up.
  std::optional<double> lastHoldMs;
  std::optional<double> shortestHoldMs;
  // A release to the next press.
  std::optional<double> shortestGapMs;
  // Presses that came sooner after the key's previous release than the
  // chatter threshold.
  int chatters = 0;
};

using KeyTimingsById = std::map<std::string, KeyTimings, std::less<>>;

// Times every key of one test and logs its events. Times are the platform's
// in milliseconds; the test starts with its first event.
class KeyDiagnostics {
 public:
  explicit KeyDiagnostics(std::size_t logCapacity = EventLog::defaultCapacity);

  // False for a key that is already down (an auto-repeat): it is no press.
  bool keyDown(std::string_view id, int hid, double timeMs, double chatterThresholdMs);
  // False for a key that is not down.
  bool keyUp(std::string_view id, double timeMs);
  // The keys held now are let go without an up: their holds and the gaps
  // after them are unknown.
  void endHolds();

  const KeyTimingsById& timings() const { return timings_; }
  const KeyTimings* timingsOf(std::string_view id) const;
  int keysWithChatter() const { return keysWithChatter_; }
  // Of all keys: it grows with each chatter, and only then.
  int chatters() const { return chatters_; }
  const EventLog& log() const { return log_; }

 private:
  struct Edges {
    int hid = 0;
    std::optional<double> downAtMs;
    std::optional<double> releasedAtMs;
  };

  double sinceStart(double timeMs);

  KeyTimingsById timings_;
  // Keyed by views of timings_'s ids, which never move.
  std::map<std::string_view, Edges> edges_;
  int keysWithChatter_ = 0;
  int chatters_ = 0;
  std::optional<double> startMs_;
  EventLog log_;
};

}  // namespace lumacet
