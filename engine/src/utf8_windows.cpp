/*
 * Converts between UTF-8 and UTF-16 with two Windows calls each way: the first measures, the
 * second fills a string of that size.
 */
#include "utf8_windows.h"

#include <windows.h>

namespace engine {

std::wstring wideFromUtf8(std::string_view text) {
  // Windows treats an input length of zero as an error, so empty text returns early.
  if (text.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  // The length is in bytes, with no closing zero: a wide "é" gives 2.
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length,
                      nullptr, nullptr);
  return utf8;
}

}  // namespace engine
