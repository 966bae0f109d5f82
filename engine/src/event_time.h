#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Extends a 32-bit millisecond stamp that wraps after 49.7 days (the X
// server's event time, the Windows message time) to 64 bits, given the
// extended stamp before it (none for the first, which is taken as it is).
// Stamps are taken to lie within 24.8 days of the one before, either way.
int64_t unwrapMilliseconds(std::optional<int64_t> previous, uint32_t stamp);

}  // namespace engine
