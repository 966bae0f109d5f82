#pragma once

#include <functional>
#include <string>
#include <vector>

#include "displays_json.h"

namespace screen_info {

struct MethodAnswer {
  bool ok;
  std::string result;  // JSON on success, an error message otherwise
  bool operator==(const MethodAnswer&) const = default;
};

// Carries out one call on the "screen_info" channel; the displays are asked
// for only by the method that needs them.
MethodAnswer answerMethodCall(const std::string& method,
                              const std::function<std::vector<DisplayInfo>()>& displays);

}  // namespace screen_info
