#pragma once

#include <string_view>

namespace ui {

// The toolkit's log of failures that nobody handled: one line on standard error.
void reportUnhandledError(std::string_view message);

}  // namespace ui
