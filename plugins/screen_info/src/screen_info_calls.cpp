/*
 * Picks the answer by exact, case-sensitive comparison, so "getdisplays" gets the error message.
 */
#include "screen_info_calls.h"

namespace screen_info {

MethodAnswer answerMethodCall(const std::string& method,
                              const std::function<std::vector<DisplayInfo>()>& displays) {
  if (method == "getDisplays") return {true, displaysJson(displays())};
  return {false, "Unknown method " + method};
}

}  // namespace screen_info
