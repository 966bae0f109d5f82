/*
 * Splits the process's command line with the shell's own rules and converts the pieces. Conversion
 * takes two passes, one to measure and one to write into a string of exactly that size.
 */
#include "command_line.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cwchar>

std::vector<std::string> CommandLineArgumentsUtf8() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return {};
  std::vector<std::string> converted;
  for (int index = 1; index < count; ++index) converted.push_back(ToUtf8(arguments[index]));
  // The array and its strings are one block, so a single call frees them, after the last
  // conversion has read from it.
  LocalFree(arguments);
  return converted;
}

std::string ToUtf8(const wchar_t* text) {
  if (!text) return {};
  const int needed =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
  // 0: the text does not convert; 1: only the terminator.
  if (needed <= 1) return {};
  // The measured size includes the terminator: "abc" needs 4, so the string gets 3 bytes.
  std::string converted(needed - 1, '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(std::wcslen(text)),
                          converted.data(), static_cast<int>(converted.size()), nullptr,
                          nullptr) == 0) {
    return {};
  }
  return converted;
}
