/*
 * Converts key events between the logged form, with times as doubles in milliseconds, and bit
 * fields in whole microseconds. The key's text is not kept: pack stores an index, and unpack is
 * given the text again.
 */
#include "tester/src/logic/packed_key_event.h"

#include <algorithm>
#include <cmath>

namespace lumacet {
namespace {

static_assert(sizeof(PackedKeyEvent) == 16);

int64_t microseconds(double ms, int64_t limit) {
  // Clamped before rounding, so that the result fits its bit field: 12.3456 ms becomes 12346.
  const double us = std::clamp(ms * 1000, -static_cast<double>(limit), static_cast<double>(limit));
  return std::llround(us);
}

}  // namespace

PackedKeyEvent PackedKeyEvent::pack(const LoggedKeyEvent& event, uint16_t keyIndex) {
  const bool up = event.edge == KeyEdge::up;
  const std::optional<double> span = up ? event.holdMs : event.gapMs;
  PackedKeyEvent packed;
  packed.timeUs_ = microseconds(event.timeMs, timeLimitUs);
  packed.hid_ = static_cast<uint16_t>(event.hid);
  // A missing span is stored as 0; hasSpan_ tells it from a measured 0.
  packed.spanUs_ = span ? microseconds(*span, spanLimitUs) : 0;
  packed.key_ = keyIndex;
  packed.up_ = up;
  packed.hasSpan_ = span.has_value();
  packed.chatter_ = event.chatter;
  return packed;
}

LoggedKeyEvent PackedKeyEvent::unpack(std::string_view key) const {
  const std::optional<double> span =
      hasSpan_ ? std::optional<double>(static_cast<double>(spanUs_) / 1000) : std::nullopt;
  return {.timeMs = static_cast<double>(timeUs_) / 1000,
          .key = key,
          .hid = static_cast<int>(hid_),
          .edge = up_ ? KeyEdge::up : KeyEdge::down,
          .holdMs = up_ ? span : std::nullopt,
          .gapMs = up_ ? std::nullopt : span,
          .chatter = chatter_ != 0};
}

}  // namespace lumacet
