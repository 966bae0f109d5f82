#pragma once

#include <string>
#include <vector>

namespace probe {

// A cap of the drawn board at its natural size, measured from the top-left
// corner of the board frame (its outer edge, border included).
struct CapRect {
  std::string id;
  double x, y, width, height;
};

// Worked out from the key layout and the board's drawing rules on their own,
// so that a fault in the screen's layout code shows up as a miss here.
std::vector<CapRect> naturalCaps();

inline constexpr double kFrameWidth = 946;
inline constexpr double kFrameHeight = 280;

}  // namespace probe
