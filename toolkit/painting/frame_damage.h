#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/painting/display_list.h"
#include "toolkit/painting/geometry.h"

namespace ui {

// The areas where next's pixels differ from previous's, for two frames of
// the same view size and pixel ratio: the bounds of every drawing that is in
// only one of them, or that moved in the painting order against the others.
// A few merged boxes on whole device pixels; none when nothing changed.
// next keeps the bounds it shares with previous.
std::vector<Rect> frameDamage(const DisplayList& previous, DisplayList& next);

// Joins boxes whose joint box wastes little, then the closest ones until at
// most most remain; a crowd of far boxes becomes one box around them all.
std::vector<Rect> mergeAreas(std::vector<Rect> areas, size_t most);

}  // namespace ui
