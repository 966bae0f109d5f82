#pragma once

#include <string>
#include <vector>

#include "tester/src/logic/key_layouts.h"

namespace probe {

// A cap of the drawn board at its natural size, measured from the top-left
// corner of the board frame (its outer edge, border included). A cap over
// two rows is given by its upper part.
struct CapRect {
  std::string id;
  double x, y, width, height;
};

struct BoardGeometry {
  std::vector<CapRect> caps;
  // The frame, border included.
  double width, height;
};

// Worked out from the key layout and the board's drawing rules on their own,
// so that a fault in the screen's layout code shows up as a miss here.
BoardGeometry naturalBoard(const lumacet::KeyLayout& layout);

}  // namespace probe
