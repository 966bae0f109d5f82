#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace engine {

// The text with each line end as Windows programs expect it on the clipboard.
std::wstring withWindowsLineEnds(std::wstring_view text);

// Puts the text on the clipboard as CF_UNICODETEXT, owned by window. Returns
// false when the clipboard stayed held by another program or memory ran out.
bool setClipboardUnicodeText(HWND window, std::wstring_view text);

}  // namespace engine
