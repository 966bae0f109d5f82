#include "event_time.h"

namespace engine {

int64_t unwrapMilliseconds(std::optional<int64_t> previous, uint32_t stamp) {
  if (!previous) return stamp;
  // An extended stamp keeps its raw stamp in its low 32 bits, so the signed
  // 32-bit difference of the two is the step, also across a wrap.
  const auto step = static_cast<int32_t>(stamp - static_cast<uint32_t>(*previous));
  return *previous + step;
}

}  // namespace engine
