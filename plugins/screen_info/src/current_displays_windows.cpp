/*
 * Collects the displays through a callback: EnumDisplayMonitors runs addDisplay per monitor and
 * returns when done, so the address of the local vector stays valid throughout.
 */
#include <windows.h>

#include <string>

#include "current_displays.h"
#include "engine/embedder.h"

namespace screen_info {

namespace {

std::string toUtf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  // The size includes the terminator, which the second call writes over the string's own.
  std::string converted(size - 1, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
  return converted;
}

DisplayRect rectOf(const RECT& rect) {
  // Edges 1920 and 3840 give x 1920 and width 1920; x is negative left of the primary display.
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

BOOL CALLBACK addDisplay(HMONITOR monitor, HDC, LPRECT, LPARAM displays) {
  MONITORINFOEXW info{};
  // The size tells the system that this is the extended structure, with room for the device name.
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<DisplayInfo>*>(displays)->push_back(
        {toUtf8(info.szDevice), rectOf(info.rcMonitor), rectOf(info.rcWork),
         engine_monitor_dpi(monitor)});
  }
  // Goes on to the next monitor even when this one gave no information and was left out.
  return TRUE;
}

}  // namespace

std::vector<DisplayInfo> currentDisplays() {
  std::vector<DisplayInfo> displays;
  EnumDisplayMonitors(nullptr, nullptr, addDisplay, reinterpret_cast<LPARAM>(&displays));
  return displays;
}

}  // namespace screen_info
