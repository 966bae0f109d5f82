/*
 * Turns key edges into holds, gaps and chatter counts. A press opens a hold in edges_, its release
 * closes it, and the release time is kept to measure the gap to the next press. Each accepted edge
 * also goes to the log.
 */
#include "tester/src/logic/key_diagnostics.h"

#include <algorithm>

namespace lumacet {
namespace {

void keepShortest(std::optional<double>& shortest, double value) {
  shortest = shortest ? std::min(*shortest, value) : value;
}

}  // namespace

KeyDiagnostics::KeyDiagnostics(std::size_t logCapacity) : log_(logCapacity) {}

bool KeyDiagnostics::keyDown(std::string_view id, int hid, double timeMs,
                             double chatterThresholdMs) {
  auto entry = timings_.find(id);
  if (entry == timings_.end()) entry = timings_.emplace(id, KeyTimings{}).first;
  // The key is a view of the map's own string, since the caller's id may not live as long.
  Edges& edges = edges_[entry->first];
  // Leaves before anything is counted or logged.
  if (edges.downAtMs) return false;
  KeyTimings& timings = entry->second;
  ++timings.presses;
  std::optional<double> gap;
  bool chatter = false;
  if (edges.releasedAtMs) {
    gap = timeMs - *edges.releasedAtMs;
    keepShortest(timings.shortestGapMs, *gap);
    // Strictly less: released at 100 and pressed at 104, the gap of 4 is chatter for a threshold
    // of 5 but not of 4.
    chatter = *gap < chatterThresholdMs;
  }
  if (chatter) {
    ++chatters_;
    // The old value is tested, so a key counts once, at its first chatter.
    if (timings.chatters++ == 0) ++keysWithChatter_;
  }
  edges.hid = hid;
  edges.downAtMs = timeMs;
  log_.add({.timeMs = sinceStart(timeMs),
            .key = entry->first,
            .hid = hid,
            .edge = KeyEdge::down,
            .holdMs = std::nullopt,
            .gapMs = gap,
            .chatter = chatter});
  return true;
}

bool KeyDiagnostics::keyUp(std::string_view id, double timeMs) {
  const auto found = edges_.find(id);
  if (found == edges_.end() || !found->second.downAtMs) return false;
  Edges& edges = found->second;
  const double hold = timeMs - *edges.downAtMs;
  // Cannot miss: keyDown creates the timings before the edges.
  KeyTimings& timings = timings_.find(id)->second;
  timings.lastHoldMs = hold;
  keepShortest(timings.shortestHoldMs, hold);
  edges.downAtMs.reset();
  edges.releasedAtMs = timeMs;
  log_.add({.timeMs = sinceStart(timeMs),
            .key = found->first,
            .hid = edges.hid,
            .edge = KeyEdge::up,
            .holdMs = hold,
            .gapMs = std::nullopt,
            .chatter = false});
  return true;
}

void KeyDiagnostics::endHolds() {
  for (auto& [id, edges] : edges_) {
    if (!edges.downAtMs) continue;
    edges.downAtMs.reset();
    // Without this, the next press would measure a gap from an older release.
    edges.releasedAtMs.reset();
  }
}

const KeyTimings* KeyDiagnostics::timingsOf(std::string_view id) const {
  const auto found = timings_.find(id);
  return found == timings_.end() ? nullptr : &found->second;
}

double KeyDiagnostics::sinceStart(double timeMs) {
  // The first logged event sets the origin and so gets time 0.
  if (!startMs_) startMs_ = timeMs;
  return timeMs - *startMs_;
}

}  // namespace lumacet
