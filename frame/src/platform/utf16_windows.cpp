/*
 * Converts text between UTF-8 and UTF-16 by calling the system twice, first for the size needed
 * and then to fill a string of that size.
 */
#include "frame/src/platform/utf16_windows.h"

#include <windows.h>

namespace morvek {

std::wstring utf8ToUtf16(std::string_view text) {
  // The system call treats a length of 0 as an error, so empty text returns early.
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  // With the input length given, size counts no closing NUL and fits the text exactly.
  std::wstring result(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
  return result;
}

std::string utf16ToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

}  // namespace morvek
