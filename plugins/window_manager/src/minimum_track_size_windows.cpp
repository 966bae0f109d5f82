/*
 * Merges the application's minimum window size into the limits Windows supplies, each side on its
 * own.
 */
#include "minimum_track_size.h"

#include <algorithm>

namespace window_manager {

void raiseMinimumTrackSize(MINMAXINFO& info, PixelSize minimum) {
  // LONG is spelled out because std::max needs both arguments to have one type.
  info.ptMinTrackSize.x = std::max<LONG>(info.ptMinTrackSize.x, minimum.width);
  info.ptMinTrackSize.y = std::max<LONG>(info.ptMinTrackSize.y, minimum.height);
}

}  // namespace window_manager
