/*
 * Turns the display list into compact JSON text, keeping its order.
 */
#include "displays_json.h"

#include <nlohmann/json.hpp>

namespace screen_info {

std::string displaysJson(const std::vector<DisplayInfo>& displays) {
  // Made an array explicitly: a default value is null, and no displays would then give null
  // instead of [].
  nlohmann::json list = nlohmann::json::array();
  for (const DisplayInfo& display : displays) {
    const DisplayRect& work = display.workArea;
    list.push_back(
        {{"name", display.name},
         {"x", display.bounds.x},
         {"y", display.bounds.y},
         {"width", display.bounds.width},
         {"height", display.bounds.height},
         {"workArea",
          {{"x", work.x}, {"y", work.y}, {"width", work.width}, {"height", work.height}}},
         {"dpi", display.dpi}});
  }
  // Bytes in a name that are not valid UTF-8 become the replacement character; the default handler
  // would throw.
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace screen_info
