#pragma once

#include <functional>
#include <string_view>

namespace ui {

// Puts UTF-8 text on the system clipboard. UI thread only.
void setClipboardText(std::string_view text);

using ClipboardWriter = std::function<void(std::string_view text)>;
// Installed by whoever owns the view: the engine binding in the program, the
// test view in tests. Without one, setClipboardText throws std::logic_error.
void setClipboardWriter(ClipboardWriter writer);

}  // namespace ui
