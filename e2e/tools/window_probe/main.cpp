// Tells the whole-program tests under Wine what only Windows knows about a
// window: its outer and client rectangles, the work area of its monitor and
// its DPI, in physical pixels, one "name x y width height" line each.
#include <windows.h>

#include <cstdio>

namespace {

void printRect(const char* name, const RECT& r) {
  std::printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: window_probe TITLE\n", stderr);
    return 2;
  }
  // Unaware, this process would see sizes scaled to 96 DPI.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const HWND window = FindWindowW(nullptr, argv[1]);
  if (!window) {
    std::fputs("no such window\n", stderr);
    return 1;
  }
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  printRect("outer", outer);
  printRect("client", client);
  printRect("work", monitor.rcWork);
  std::printf("dpi %u\n", GetDpiForWindow(window));
  return 0;
}
