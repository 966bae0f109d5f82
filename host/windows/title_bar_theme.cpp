/*
 * Reads the user's setting afresh on each call and hands its opposite to the window attribute, so
 * a repeated call picks up a change.
 */
#include "title_bar_theme.h"

#include "system_calls.h"

namespace {

// Known to the system since Windows 10 20H1; older headers lack the name.
constexpr DWORD useImmersiveDarkMode = 20;

}  // namespace

void ApplyTitleBarTheme(HWND window) {
  DWORD appsUseLightTheme = 0;
  DWORD size = sizeof appsUseLightTheme;
  // A value that is not a DWORD fails here just as a missing one does.
  if (RegGetValueW(HKEY_CURRENT_USER,
                   L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                   L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &appsUseLightTheme,
                   &size) != ERROR_SUCCESS) {
    return;
  }
  const BOOL dark = appsUseLightTheme == 0 ? TRUE : FALSE;
  systemCalls().setWindowAttribute(window, useImmersiveDarkMode, &dark, sizeof dark);
}
