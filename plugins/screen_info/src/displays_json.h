#pragma once

#include <string>
#include <vector>

namespace screen_info {

struct DisplayRect {
  int x, y, width, height;  // physical pixels
};

struct DisplayInfo {
  std::string name;
  DisplayRect bounds;
  DisplayRect workArea;  // the bounds without the taskbar, panels and docks
  unsigned int dpi;
};

// The answer to "getDisplays": a JSON array of display objects.
std::string displaysJson(const std::vector<DisplayInfo>& displays);

}  // namespace screen_info
