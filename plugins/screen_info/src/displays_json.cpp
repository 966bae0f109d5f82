#include "displays_json.h"

#include <nlohmann/json.hpp>

namespace screen_info {

std::string displaysJson(const std::vector<DisplayInfo>& displays) {
  nlohmann::json list = nlohmann::json::array();
  for (const DisplayInfo& display : displays) {
    list.push_back({{"name", display.name},
                    {"x", display.x},
                    {"y", display.y},
                    {"width", display.width},
                    {"height", display.height},
                    {"dpi", display.dpi}});
  }
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace screen_info
