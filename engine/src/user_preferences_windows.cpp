/*
 * Reads the user's app theme from the registry and their locale from Windows, each with a fallback
 * when the call fails.
 */
#include "user_preferences_windows.h"

#include <windows.h>

#include "utf8_windows.h"

namespace engine {

EngineBrightness appsBrightness() {
  DWORD light = 1;
  DWORD size = sizeof light;
  const LSTATUS status = RegGetValueW(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
  return status == ERROR_SUCCESS && light == 0 ? ENGINE_BRIGHTNESS_DARK : ENGINE_BRIGHTNESS_LIGHT;
}

std::string userLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  // The length counts the closing zero: "en-US" gives 6, of which 5 are kept; 0 means failure.
  if (length <= 1) return "";
  return utf8FromWide(std::wstring_view(name, static_cast<size_t>(length - 1)));
}

}  // namespace engine
