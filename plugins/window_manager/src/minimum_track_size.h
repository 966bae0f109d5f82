#pragma once

#include <windows.h>

#include "window_geometry.h"

namespace window_manager {

// Raises the smallest size that the user can drag the window to, an outer
// size, to minimum; the system's own smallest size, kept where it is larger,
// still leaves room for the title bar's buttons.
void raiseMinimumTrackSize(MINMAXINFO& info, PixelSize minimum);

}  // namespace window_manager
