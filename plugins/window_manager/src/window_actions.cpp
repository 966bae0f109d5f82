#include "window_actions.h"

namespace window_manager {

MethodAnswer answerMethodCall(WindowActions& window, const std::string& method,
                              const std::string& arguments) {
  if (method == "ensureInitialized") return {true, "null"};
  if (method == "waitUntilReadyToShow") {
    // The host's window exists before any module code runs, so it is ready now.
    std::string error;
    const auto options = parseWindowOptions(arguments, error);
    if (!options) return {false, error};
    window.apply(*options);
    return {true, "null"};
  }
  if (method == "show") {
    window.show();
    return {true, "null"};
  }
  if (method == "focus") {
    window.focus();
    return {true, "null"};
  }
  return {false, "Unknown method " + method};
}

}  // namespace window_manager
