#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace window_manager {

struct LogicalSize {
  double width;
  double height;
  bool operator==(const LogicalSize&) const = default;
};

enum class TitleBarStyle { normal, hidden };

// What "waitUntilReadyToShow" asks of the window; absent members stay as they are.
struct WindowOptions {
  std::optional<LogicalSize> size;
  bool center = false;
  std::optional<LogicalSize> minimumSize;
  std::optional<uint32_t> backgroundColor;  // 0xAARRGGBB
  std::optional<bool> skipTaskbar;
  std::optional<std::string> title;
  std::optional<TitleBarStyle> titleBarStyle;
};

// Reads the options from JSON such as
// {"size":{"width":1100,"height":760},"center":true,"minimumSize":{...},
//  "backgroundColor":0,"skipTaskbar":false,"title":"Lumacet","titleBarStyle":"normal"}.
// Returns the error message in error when the text is not such an object.
std::optional<WindowOptions> parseWindowOptions(const std::string& json, std::string& error);

}  // namespace window_manager
