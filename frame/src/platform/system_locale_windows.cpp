/*
 * Asks Windows for the user's locale name and hands it on in UTF-8.
 */
#include "frame/src/platform/system_locale.h"

#include <windows.h>

#include <array>

#include "frame/src/platform/utf16_windows.h"

namespace morvek {

std::optional<std::string> systemLocaleName() {
  std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> name{};
  const int length = GetUserDefaultLocaleName(name.data(), static_cast<int>(name.size()));
  // The length counts the closing NUL: 0 is a failure, 1 an empty name, and "en-US" gives 6, of
  // which 5 are kept.
  if (length <= 1) return std::nullopt;
  return utf16ToUtf8(std::wstring_view(name.data(), length - 1));
}

}  // namespace morvek
