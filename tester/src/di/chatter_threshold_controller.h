#pragma once

#include <array>

#include "toolkit/async/future.h"
#include "toolkit/cells/cells.h"

namespace lumacet {

inline constexpr std::array<int, 5> chatterThresholdChoices = {10, 20, 30, 50, 80};
inline constexpr int defaultChatterThresholdMs = 30;

// A press sooner than this many milliseconds after the key's previous release
// is chatter. Its first value is the stored one; anything stored that is not
// one of the choices gives the default. Nothing is written at start.
class ChatterThresholdController : public cells::Controller<int> {
 public:
  int build(cells::Reader& reader);

  // Takes one of the choices at once and stores it; the result is that write's.
  ui::Future<void> choose(int thresholdMs);
};

extern const cells::ControllerCell<ChatterThresholdController> chatterThresholdProvider;

}  // namespace lumacet
