/*
 * Declares the conversions between UTF-8 and UTF-16 for the Windows code.
 */
#pragma once

#include <string>
#include <string_view>

namespace morvek {

std::wstring utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::wstring_view text);

}  // namespace morvek
