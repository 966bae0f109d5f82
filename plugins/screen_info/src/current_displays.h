#pragma once

#include <vector>

#include "displays_json.h"

namespace screen_info {

// Every display the system has now.
std::vector<DisplayInfo> currentDisplays();

}  // namespace screen_info
