#pragma once

#include <string>

#include "window_options.h"

namespace window_manager {

// What a platform does to the host's top-level window for the channel's methods.
class WindowActions {
 public:
  virtual ~WindowActions() = default;
  virtual void apply(const WindowOptions& options) = 0;
  virtual void show() = 0;
  virtual void focus() = 0;
};

struct MethodAnswer {
  bool ok;
  std::string result;  // JSON on success, an error message otherwise
  bool operator==(const MethodAnswer&) const = default;
};

// Carries out one call on the "window_manager" channel.
MethodAnswer answerMethodCall(WindowActions& window, const std::string& method,
                              const std::string& arguments);

}  // namespace window_manager
