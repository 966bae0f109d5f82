#pragma once

#include <string>
#include <vector>

namespace screen_info {

struct DisplayInfo {
  std::string name;
  int x, y, width, height;  // physical pixels
  unsigned int dpi;
};

// The answer to "getDisplays": a JSON array of display objects.
std::string displaysJson(const std::vector<DisplayInfo>& displays);

}  // namespace screen_info
